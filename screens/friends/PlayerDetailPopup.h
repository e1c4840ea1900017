#pragma once

#include "framework/popup/PopupBase.h"
#include "platform/engine/Child.h"
#include "screens/friends/FriendItemView.h"

namespace velmor {

/// What the pop-ups about a friend and about the player share. Its layout is a `PlayerDetailFrame`.
class PlayerDetailPopup : public PopupManager {
public:
    /// Lets the glow die down first.
    void Close() override;

protected:
    /// Everything but the card.
    void Draw(const TFriend& player);
    virtual void ShowGarage() = 0;

    Child<FriendItemView> metter{this, "metter"};
    TFriend shown;

private:
    void ShowLastPlayedAt();
    void FadeMeterColor(float from, float to);

    Text nameText{this, "titleField"};
    Button garageButton{this, "garageButton", &PlayerDetailPopup::ShowGarage};
    Button lastPlayedAtButton{this, "lastPlayedAtButton", &PlayerDetailPopup::ShowLastPlayedAt};
    Widget meterColor{this, "meterColor"};
    RoutineHandle glow;
};

}  // namespace velmor
