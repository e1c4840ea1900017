/*
 * Shows the cars that serve as partners and offers to release one or to add another. Releasing has
 * a popup of its own, while adding leaves this screen for a chain of scenes: first the friend,
 * then that friend's car. After a registration the friend scene steps straight back, so the player
 * ends up here again.
 */
#pragma once

#include "platform/engine/Child.h"
#include "platform/engine/widgets/List.h"
#include "screens/friends/AvatarBattleConfirmReleasePopup.h"
#include "screens/garage/ListCarItemView.h"
#include "screens/shell/FullScreenImageView.h"
#include "screens/shell/VelmorSceneController.h"
#include "server/commands/GetAvatarBattlePartnerListApi.h"

namespace velmor {

/// The friends' cars that the player takes into avatar battles: the stored ones at once, then the server's.
class AvatarBattleController : public VelmorSceneController<AvatarBattleController> {
public:
    /// Asks first.
    Routine ReleasePartner(TAvatarBattlePartner partner);
    void ConfirmReleasePartner(const TAvatarBattlePartner& partner);

private:
    void Start() override;
    void OnPartnerList(const ApiResponse<GetAvatarBattlePartnerListData>& response);
    // Takes the records as an argument, so stored and fetched partners can share one drawing path.
    void UpdateView(const std::vector<TAvatarBattlePartner>& partners);
    void ShowFullScreenImage(const TAvatarBattlePartner& partner);
    void RegisterFromFriendList() { VelmorSceneLoader::LoadAvatarBattleFriendScene(); }

    Text carOfNumber{this, "carOfNumber"};
    List<ListCarItemView> itemContainer{this, "rows"};
    Child<FullScreenImageView> fullScreenImage{this, "fullScreenImage"};
    Widget noDataText{this, "noDataText"};
    Button addButton{this, "addButton", &AvatarBattleController::RegisterFromFriendList};
    Child<AvatarBattleConfirmReleasePopup> releasePopup{this, "releasePopup"};
};

}  // namespace velmor
