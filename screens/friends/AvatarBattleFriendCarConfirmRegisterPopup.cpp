/*
 * Hands the held car to the friend car screen, which runs the registration itself while this popup
 * closes.
 */
#include "screens/friends/AvatarBattleFriendCarConfirmRegisterPopup.h"

#include "screens/friends/AvatarBattleFriendCarController.h"

namespace velmor {

void AvatarBattleFriendCarConfirmRegisterPopup::RegisterCar() {
    auto& screen = AvatarBattleFriendCarController::Instance();
    screen.Run(screen.RegisterAvatarBattle(car));
    Close();
}

}  // namespace velmor
