#pragma once

#include "framework/widgets/ToggleImage.h"
#include "platform/engine/widgets/Image.h"

namespace velmor {

/// One row of a list of choices, with an optional picture.
class FilterViewWithToggleImage : public ToggleImage {
public:
    /// The picture stays hidden when `resourcePath` names none.
    void Initialize(const QString& label, const QString& resourcePath = {}) {
        SetLabel(label);
        if (!resourcePath.isEmpty()) thumbnail.SetSprite(Sprite::TryLoad(resourcePath));
    }

    /// The choice that the row stands for.
    int filterId = 0;
    Callback<bool> OnToggleOnOff;

private:
    void OnValueChanged(bool value) override { OnToggleOnOff(value); }

    Image thumbnail{this, "thumbnail"};
};

}  // namespace velmor
