/*
 * Draws the player's own row and the friends, and keeps the play visibility button in step with
 * the setting. Rows come from the stored records in UpdateView, so a refresh first calls the
 * server and then reads the store again. SetPlayVisibility is shared by the first display, the
 * status answer and the settings popup.
 */
#include "screens/friends/FriendController.h"

#include "screens/home/menu/PopupSharedSetting.h"
#include "screens/stores/PlayerController.h"
#include "server/Api.h"
#include "server/commands/GetFriendListApi.h"
#include "server/commands/GetUserStatusApi.h"

namespace velmor {

void FriendController::Start() {
    VelmorSceneControllerBase::Start();
    // Without a stored status the button keeps its text and playVisibility its initial Private.
    if (const auto status = TUserStatus::Instance()) SetPlayVisibility(status->last_played_store_open_range);
    UpdateView();
    Run(Refresh());
}

Routine FriendController::Refresh() {
    const auto showVisibility = [this](const ApiResponse<TUserStatus>& response) {
        if (response.HasData()) SetPlayVisibility(response.data.last_played_store_open_range);
    };
    const auto response =
        co_await Api::CallWithLoading(GetUserStatusApi{}.Then({this, showVisibility}), GetFriendListApi{});
    if (ValidateApiResponse(response)) UpdateView();
}

// Fetches the friends alone and leaves the visibility as it was.
Routine FriendController::UpdateFriend() {
    if (ValidateApiResponse(co_await Api::CallWithLoading(GetFriendListApi{}))) UpdateView();
}

void FriendController::UpdateView() {
    const std::vector<TFriend> friends = TFriend::GetAll();
    itemContainer.Clear();
    // The player's own row comes first and is left out of the count: three friends give four rows,
    // but the text starts with 3.
    if (const auto status = TUserStatus::Instance()) itemContainer.Add().Initialize(*status);
    for (const TFriend& player : friends) itemContainer.Add().Initialize(player);
    friendCount.SetText(Format("{0}/{1}", friends.size(), VelmorConfig::MaxNumberOfFriends));
    noDataText.SetActive(friends.empty());
}

void FriendController::SetPlayVisibility(PlayVisibilityType value) {
    playVisibility = value;
    playVisibilityButton.SetText(TUserStatus::PlayVisibilityString(value));
}

void FriendController::SelectSharedSettingButtonHander() {
    auto& popup = PopupSharedSetting::Instance();
    popup.Initialize(playVisibility, {this, &FriendController::SetPlayVisibility});
    popup.Show();
}

void FriendController::ShowOwnDetail(const TUserStatus& status) {
    selfDetailPopup->Show();
    selfDetailPopup->Initialize(status);
}

void FriendController::ShowFriendDetail(const TFriend& player) {
    friendDetailPopup->Show();
    friendDetailPopup->Initialize(player);
}

void FriendController::ShowGarage(const TFriend& player) {
    // FriendGarageController reads the friend under this key when it starts, so it has to be set
    // before the scene loads.
    SetData("selected_friend", player);
    VelmorSceneLoader::LoadFriendGarageScene();
}

void FriendController::ShowLastPlayedAt(const PlayerStoresInfo& store) {
    PlayerController::Open(store);
}

}  // namespace velmor
