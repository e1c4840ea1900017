#pragma once

#include "model/master/MUserIcon.h"
#include "platform/engine/widgets/Button.h"
#include "platform/engine/widgets/Image.h"
#include "platform/engine/widgets/Text.h"

namespace velmor {

/// One icon to choose from. Each is initialised once.
class SelectUserIconItemView : public Component {
public:
    /// `selected` hears the icon's id when the row is tapped.
    void Initialize(const MUserIcon& shown, bool isInUse, Callback<int> selected) {
        userIcon = shown;
        onSelected = std::move(selected);
        iconImage.SetSprite(MUserIcon::SpriteByIconId(userIcon.icon_id));
        isUseImage.SetActive(isInUse);
        text.SetText(userIcon.name);
    }

private:
    void OnSelect() { onSelected(userIcon.icon_id); }

    Button rowButton{this, "rowButton", &SelectUserIconItemView::OnSelect};
    Image iconImage{this, "iconImage"};
    Widget isUseImage{this, "isUseImage"};
    Text text{this, "nameText"};
    MUserIcon userIcon;
    Callback<int> onSelected;
};

}  // namespace velmor
