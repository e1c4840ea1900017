/*
 * Runs ReleasePartner on the screen and not on this pop-up, which that routine closes partway
 * through.
 */
#include "screens/friends/AvatarBattleConfirmReleasePopup.h"

#include "screens/friends/AvatarBattleController.h"

namespace velmor {

void AvatarBattleConfirmReleasePopup::RelesePartner() {
    auto& screen = AvatarBattleController::Instance();
    screen.Run(screen.ReleasePartner(partner));
}

}  // namespace velmor
