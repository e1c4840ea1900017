#pragma once

#include "platform/engine/widgets/List.h"
#include "screens/friends/AvatarBattleFriendItemView.h"
#include "screens/shell/VelmorSceneController.h"

namespace velmor {

/// The choice of the friend whose car is to become a partner.
class AvatarBattleFriendController : public VelmorSceneController<AvatarBattleFriendController> {
public:
    /// Scene data that has this screen pass the player straight on, back to the partners.
    static constexpr auto CarAddedKey = "avatar_friend_car_add";

    /// Opens the cars of `player`.
    static void SelectedFriend(const TFriend& player);

private:
    void Start() override;
    Routine Refresh();
    void UpdateView(const std::vector<TFriend>& friends);

    Text friendOfNumber{this, "friendOfNumber"};
    List<AvatarBattleFriendItemView> itemContainer{this, "rows"};
    Widget noDataText{this, "noDataText"};
};

}  // namespace velmor
