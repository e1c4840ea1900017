/*
 * Declares a row that PlayerController adds for each listed player. It has to be initialized
 * before a tap, since the button hands on the stored `player`.
 */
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
    void Initialize(const Player& shown);

private:
    void Selected();

    Button rowButton{this, "rowButton", &PlayerView::Selected};
    Child<CarRankView> rankView{this, "rankView"};
    Text carName{this, "carName"};
    Text prefecture{this, "prefecture"};
    Text title{this, "title"};
    Text lastPlayedAt{this, "lastPlayedAt"};
    RemoteImage logoImage{this, "logoImage"};
    Widget myObject{this, "myObject"};
    Widget friendObject{this, "friendObject"};
    // Set by Initialize and read by Selected, so what is tapped is what was drawn.
    Player player;
};

}  // namespace velmor
