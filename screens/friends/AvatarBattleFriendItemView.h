#pragma once

#include "model/records/TFriend.h"
#include "platform/engine/widgets/Button.h"
#include "platform/engine/widgets/Image.h"
#include "platform/engine/widgets/Text.h"

namespace velmor {

/// A friend whose cars can be looked through for a partner. Each row is initialised once.
class AvatarBattleFriendItemView : public Component {
public:
    void Initialize(const TFriend& shown);

private:
    /// Opens the friend's cars.
    void OnSelect();

    Button rowButton{this, "rowButton", &AvatarBattleFriendItemView::OnSelect};
    Text nameTextField{this, "nameTextField"};
    Text statusTextField{this, "statusTextField"};
    Image iconImage{this, "iconImage"};
    TFriend player;
};

}  // namespace velmor
