/*
 * Gathers the ways that lead on from the friend list: detail cards, garage, stores, icon choice
 * and the reader for new friends. Rows and cards hold their player and call back into this class
 * when tapped. The instance methods open popups that belong to this screen; the static ones touch
 * no member, so they can be called without an instance.
 */
#pragma once

#include "platform/engine/LazyChild.h"
#include "platform/engine/widgets/List.h"
#include "screens/friends/ConfermDeleteFriendPopup.h"
#include "screens/friends/FriendDetailPopup.h"
#include "screens/friends/FriendView.h"
#include "screens/friends/SelfDetailPopup.h"
#include "screens/shell/VelmorSceneController.h"
#include "screens/stores/PlayerStoresInfo.h"

namespace velmor {

/// The player and their friends: the stored ones at once, then the server's.
class FriendController : public VelmorSceneController<FriendController> {
public:
    void ShowOwnDetail(const TUserStatus& status);
    void ShowFriendDetail(const TFriend& player);
    static void ShowGarage(const TFriend& player);
    static void ShowLastPlayedAt(const PlayerStoresInfo& store);
    static void ChangeUserIcon() { VelmorSceneLoader::LoadSelectUserIconScene(); }
    // Also where a tap leads on a FriendItemView that was never given a player.
    static void FriendAdd() { VelmorSceneLoader::LoadFriendAddReadQRCodeScene(); }

private:
    void Start() override;
    Routine Refresh();
    Routine UpdateFriend();
    void UpdateView();
    void SetPlayVisibility(PlayVisibilityType value);
    void SelectSharedSettingButtonHander();

    List<FriendView> itemContainer{this, "rows"};
    Text friendCount{this, "friendCount"};
    Widget noDataText{this, "noDataText"};
    Button playVisibilityButton{this, "playVisibilityButton", &FriendController::SelectSharedSettingButtonHander};
    Button reloadButton{this, "reloadButton", &FriendController::UpdateFriend};
    Button addButton{this, "addButton", &FriendController::FriendAdd};
    LazyChild<SelfDetailPopup> selfDetailPopup{this, "selfDetailPopupLoader"};
    LazyChild<FriendDetailPopup> friendDetailPopup{this, "friendDetailPopupLoader"};
    LazyChild<ConfermDeleteFriendPopup> deletePopup{this, "deletePopupLoader"};
    // Holds until a status record says otherwise; the settings popup starts from this value.
    PlayVisibilityType playVisibility = PlayVisibilityType::Private;
};

}  // namespace velmor
