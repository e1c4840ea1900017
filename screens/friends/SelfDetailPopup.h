#pragma once

#include "screens/friends/PlayerDetailPopup.h"

namespace velmor {

/// The player's own card, with the ways to the garage, to the last store and to another icon.
class SelfDetailPopup : public CanvasSingleton<SelfDetailPopup, PlayerDetailPopup> {
public:
    void Initialize(const TUserStatus& status);

private:
    void ShowGarage() override;
    void ChangeIconButtonHandler();

    Button changeIconButton{this, "changeIconButton", &SelfDetailPopup::ChangeIconButtonHandler};
};

}  // namespace velmor
