/*
 * Lists the friends from the local store, then replaces them with the server's answer; choosing
 * one opens that friend's cars. On the way back from a registration it skips the list and goes on
 * to the previous screen.
 */
#include "screens/friends/AvatarBattleFriendController.h"

#include "server/Api.h"
#include "server/commands/GetFriendListApi.h"

namespace velmor {

void AvatarBattleFriendController::Start() {
    VelmorSceneControllerBase::Start();
    if (GetData(CarAddedKey, false)) {
        // Used up at once; otherwise the next visit would send the player back too.
        DeleteData(CarAddedKey);
        return FooterBackButtonHandler();
    }
    UpdateView(TFriend::GetAll());
    Run(Refresh());
}

Routine AvatarBattleFriendController::Refresh() {
    const auto response = co_await Api::CallWithLoading(GetFriendListApi{});
    // After a failure the stored friends stay on display.
    if (ValidateApiResponse(response)) UpdateView(response.data.friendships);
}

void AvatarBattleFriendController::UpdateView(const std::vector<TFriend>& friends) {
    itemContainer.Clear();
    for (const TFriend& player : friends) itemContainer.Add().Initialize(player);
    friendOfNumber.SetText(QString::number(itemContainer.Count()));
    noDataText.SetActive(itemContainer.Empty());
}

void AvatarBattleFriendController::SelectedFriend(const TFriend& player) {
    SetTargetedData("AvatarBattleFriendCar", "friend_id", static_cast<int>(player.id));
    VelmorSceneLoader::LoadAvatarBattleFriendCarScene();
}

}  // namespace velmor
