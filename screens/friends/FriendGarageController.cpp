/*
 * Reads the chosen friend from the scene data and loads their cars; without one it logs an error
 * and leaves the delete button alone.
 */
#include "screens/friends/FriendGarageController.h"

namespace velmor {

void FriendGarageController::Start() {
    FriendCarList::Start();
    if (!HasKey("selected_friend")) return Log::Error("Friend data is null.");

    const auto owner = GetData<TFriend>("selected_friend");
    friendNameText.SetText(owner.name);
    deletePopup->Initialize(owner);
    deleteButton.SetInteractable(true);
    Run(LoadCars(static_cast<int>(owner.id)));
}

}  // namespace velmor
