#pragma once

#include "framework/loaders/RemoteImage.h"
#include "platform/engine/Child.h"
#include "platform/engine/widgets/Button.h"
#include "screens/garage/CarRankView.h"
#include "server/records/Player.h"

namespace velmor {

/// One car that has been played at a store.
class PlayerView : public Component {
public:
    void Initialize(const Player& player, Callback<> onSelected);

private:
    Button rowButton{this, "rowButton"};
    Child<CarRankView> rankView{this, "rankView"};
    Text carName{this, "carName"};
    Text prefecture{this, "prefecture"};
    Text title{this, "title"};
    Text lastPlayedAt{this, "lastPlayedAt"};
    RemoteImage logoImage{this, "logoImage"};
    Widget myObject{this, "myObject"};
    Widget friendObject{this, "friendObject"};
};

}  // namespace velmor
