#pragma once

#include "framework/popup/PopupBase.h"
#include "model/records/TCar.h"

namespace velmor {

/// Holds a friend's car while the player decides whether to make it a partner.
class AvatarBattleFriendCarConfirmRegisterPopup : public PopupBase<AvatarBattleFriendCarConfirmRegisterPopup> {
public:
    TCar car;

private:
    void RegisterCar();

    Button registerButton{this, "registerButton", &AvatarBattleFriendCarConfirmRegisterPopup::RegisterCar};
};

}  // namespace velmor
