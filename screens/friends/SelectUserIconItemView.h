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
        icon = shown;
        onSelected = std::move(selected);
        iconImage.SetSprite(MUserIcon::SpriteByIconId(icon.icon_id));
        isUseImage.SetActive(isInUse);
        text.SetText(icon.name);
    }

private:
    void OnSelect() { onSelected(icon.icon_id); }

    Button rowButton{this, "rowButton", &SelectUserIconItemView::OnSelect};
    Image iconImage{this, "iconImage"};
    Widget isUseImage{this, "isUseImage"};
    Text text{this, "nameText"};
    MUserIcon icon;
    Callback<int> onSelected;
};

}  // namespace velmor
