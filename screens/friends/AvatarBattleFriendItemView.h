#pragma once

#include "model/master/MUserIcon.h"
#include "model/records/TFriend.h"
#include "platform/engine/widgets/Button.h"
#include "platform/engine/widgets/Image.h"
#include "platform/engine/widgets/Text.h"

namespace velmor {

/// A friend whose cars can be looked through for a partner. Each row is initialised once.
class AvatarBattleFriendItemView : public Component {
public:
    void Initialize(const TFriend& player, Callback<> onSelect) {
        iconImage.SetSprite(MUserIcon::SpriteByIconId(player.icon_id));
        nameTextField.SetText(player.name);
        statusTextField.SetText(player.LastPlayedAt());
        rowButton.AddListener(std::move(onSelect));
    }

private:
    Button rowButton{this, "rowButton"};
    Text nameTextField{this, "nameTextField"};
    Text statusTextField{this, "statusTextField"};
    Image iconImage{this, "iconImage"};
};

}  // namespace velmor
