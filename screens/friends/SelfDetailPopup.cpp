/*
 * Shows the player's own status through the shared friend pop-up, by turning it into a friend
 * record.
 */
#include "screens/friends/SelfDetailPopup.h"

#include "screens/friends/FriendController.h"
#include "screens/friends/OwnProfile.h"

namespace velmor {

void SelfDetailPopup::Initialize(const TUserStatus& status) {
    Draw(OwnProfile(status));
    // `Draw` leaves the card out, so it is filled here.
    metter->Initialize(status);
}

void SelfDetailPopup::ShowGarage() {
    VelmorSceneLoader::LoadGarageScene();
}

void SelfDetailPopup::ChangeIconButtonHandler() {
    FriendController::ChangeUserIcon();
}

}  // namespace velmor
