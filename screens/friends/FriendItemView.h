#pragma once

#include <variant>

#include "model/records/TFriend.h"
#include "model/records/TUserStatus.h"
#include "platform/engine/widgets/Button.h"
#include "platform/engine/widgets/Image.h"
#include "platform/engine/widgets/Text.h"

namespace velmor {

enum class FriendMeterLight { None = -1, Yellow, Green, Blue, Purple, SkyBlue, Pink };

/// A player's card, with a rev counter that runs the higher the more recently they have played. It shows nothing until
/// it is initialised. Only a layout of the friend screen may make it `tappable`.
class FriendItemView : public Component {
public:
    void Initialize(const TFriend& player, FriendMeterLight light = FriendMeterLight::Yellow, float animationSpeed = 1);
    void Initialize(const TUserStatus& status, FriendMeterLight light = FriendMeterLight::Yellow,
                    float animationSpeed = 1);

private:
    void SetMeter(const TFriend& player, FriendMeterLight light, float animationSpeed);
    void OnSelect();

    Widget mainParts{this, "mainParts"};
    Widget lights{this, "lights"};
    Text nameText{this, "nameText"};
    Text statusText{this, "statusText"};
    Image iconImage{this, "iconImage"};
    Widget animator{this, "animator"};
    Widget meObj{this, "meObj"};
    Widget friendObj{this, "friendObj"};
    Button selectButton{this, "selectButton", &FriendItemView::OnSelect};
    std::variant<std::monostate, TFriend, TUserStatus> shown;
};

}  // namespace velmor
