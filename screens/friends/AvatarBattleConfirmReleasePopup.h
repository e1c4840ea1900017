#pragma once

#include "framework/popup/PopupBase.h"
#include "model/records/TAvatarBattlePartner.h"

namespace velmor {

/// Holds a partner while the player decides whether to release it.
class AvatarBattleConfirmReleasePopup : public PopupBase<AvatarBattleConfirmReleasePopup> {
public:
    TAvatarBattlePartner partner;

private:
    void RelesePartner();

    Button releaseButton{this, "releaseButton", &AvatarBattleConfirmReleasePopup::RelesePartner};
};

}  // namespace velmor
