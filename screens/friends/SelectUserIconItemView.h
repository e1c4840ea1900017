#pragma once

#include "model/master/MUserIcon.h"
#include "platform/engine/widgets/Button.h"
#include "platform/engine/widgets/Image.h"
#include "platform/engine/widgets/Text.h"

namespace velmor {

/// One icon to choose from. Each is initialised once.
class SelectUserIconItemView : public Component {
public:
    void Initialize(const MUserIcon& icon, bool isInUse, Callback<> onSelect) {
        iconImage.SetSprite(MUserIcon::SpriteByIconId(icon.icon_id));
        isUseImage.SetActive(isInUse);
        text.SetText(icon.name);
        rowButton.AddListener(std::move(onSelect));
    }

private:
    Button rowButton{this, "rowButton"};
    Image iconImage{this, "iconImage"};
    Widget isUseImage{this, "isUseImage"};
    Text text{this, "nameText"};
};

}  // namespace velmor
