#include "screens/friends/AvatarBattleFriendController.h"

#include "server/Api.h"
#include "server/commands/GetFriendListApi.h"

namespace velmor {

void AvatarBattleFriendController::Start() {
    VelmorSceneControllerBase::Start();
    if (GetData(CarAddedKey, false)) {
        DeleteData(CarAddedKey);
        return FooterBackButtonHandler();
    }
    UpdateView();
    Run(Refresh());
}

Routine AvatarBattleFriendController::Refresh() {
    if (ValidateApiResponse(co_await Api::CallWithLoading(GetFriendListApi{}))) UpdateView();
}

void AvatarBattleFriendController::UpdateView() {
    itemContainer.Clear();
    for (const TFriend& player : TFriend::GetAll())
        itemContainer.Add().Initialize(player, {this, [player] { SelectedFriend(player); }});
    friendOfNumber.SetText(QString::number(itemContainer.Count()));
    noDataText.SetActive(itemContainer.Empty());
}

void AvatarBattleFriendController::SelectedFriend(const TFriend& player) {
    SetTargetedData("AvatarBattleFriendCar", "friend_id", static_cast<int>(player.id));
    VelmorSceneLoader::LoadAvatarBattleFriendCarScene();
}

}  // namespace velmor
