/*
 * Shows a friend's garage as a paged car list and offers to end the friendship.
 */
#pragma once

#include "screens/friends/ConfermDeleteFriendPopup.h"
#include "screens/friends/FriendCarList.h"

namespace velmor {

/// The cars of the friend in the scene data "selected_friend".
class FriendGarageController : public SingletonBehavior<FriendGarageController, FriendCarList> {
    void Start() override;
    void InitializeRow(ListCarItemView& row, const TCar& car) override { row.InitializeForFriendGarage(car); }
    // Start has already given the popup its friend and then made the button interactable, so
    // showing is enough here.
    void DeleteFriendButtonHandler() { deletePopup->Show(); }

    Text friendNameText{this, "friendNameText"};
    Button deleteButton{this, "deleteButton", &FriendGarageController::DeleteFriendButtonHandler};
    Child<ConfermDeleteFriendPopup> deletePopup{this, "deletePopup"};
};

}  // namespace velmor
