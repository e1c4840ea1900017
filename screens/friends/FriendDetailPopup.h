#pragma once

#include "screens/friends/PlayerDetailPopup.h"

namespace velmor {

/// A friend's card, with the ways to their garage, to their last store and out of the friendship.
class FriendDetailPopup : public CanvasSingleton<FriendDetailPopup, PlayerDetailPopup> {
public:
    void Initialize(const TFriend& player);

private:
    void ShowGarage() override;
    void DeleteFriend();

    Button deleteButton{this, "deleteButton", &FriendDetailPopup::DeleteFriend};
};

}  // namespace velmor
