/*
 * Fills a friend's card and leads on to the garage or to the popup that ends the friendship.
 */
#include "screens/friends/FriendDetailPopup.h"

#include "screens/friends/ConfermDeleteFriendPopup.h"
#include "screens/friends/FriendController.h"

namespace velmor {

void FriendDetailPopup::Initialize(const TFriend& player) {
    Draw(player);
    metter->Initialize(player);
}

void FriendDetailPopup::ShowGarage() {
    FriendController::ShowGarage(shown);
}

void FriendDetailPopup::DeleteFriend() {
    auto& confirmation = ConfermDeleteFriendPopup::Instance();
    // Has to know the friend before its delete button is pressed.
    confirmation.Initialize(shown);
    confirmation.Show();
}

}  // namespace velmor
