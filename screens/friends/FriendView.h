#pragma once

#include <variant>

#include "framework/loaders/RemoteImage.h"
#include "model/records/TFriend.h"
#include "model/records/TUserStatus.h"
#include "platform/engine/Child.h"
#include "platform/engine/widgets/Button.h"
#include "screens/garage/CarRankView.h"

namespace velmor {

/// A row of the friend list, for a friend or for the player. Each row is initialised once.
class FriendView : public Component {
public:
    void Initialize(const TUserStatus& status);
    void Initialize(const TFriend& player);

private:
    void Draw(const TFriend& player);
    /// Opens the detail of the row's player.
    void Selected();

    Button rowButton{this, "rowButton", &FriendView::Selected};
    Text friendOrMyName{this, "friendOrMyName"};
    Text prefecture{this, "prefecture"};
    Text title{this, "carTitle"};
    Text storeName{this, "storeName"};
    RemoteImage logoImage{this, "logoImage"};
    Widget myObject{this, "myObject"};
    Text lastPlayedAt{this, "lastPlayedAt"};
    Child<CarRankView> rankView{this, "rankView"};
    Image iconImage{this, "iconImage"};
    std::variant<std::monostate, TFriend, TUserStatus> shown;
};

}  // namespace velmor
