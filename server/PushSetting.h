#pragma once

#include "platform/engine/Callback.h"

namespace velmor {

/// Which push topics the player wants.
struct PushSetting {
    bool ghostCompetitionEnable = false;
    bool vsOverseaAvatarEnable = false;
    bool tamvaleEnable = false;
    bool campaignEnable = false;
    bool eventEnable = false;

    /// Keeps switches that the server has confirmed in the player's state, and has the subscriptions follow them.
    void Store() const;

    /// Sets what brings the subscriptions in line with the player's state. The app does this once, at its start.
    static void OnStored(Callback<> subscribe);
};

}  // namespace velmor
