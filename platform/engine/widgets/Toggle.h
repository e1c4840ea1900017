#pragma once

#include "platform/engine/widgets/Control.h"

namespace velmor {

/// A switch, or one choice among its siblings. Tapping the choice that is already on reports nothing.
class Toggle : public Control<Toggle, bool> {
public:
    using Control::Control;

    void AddListener(Callback<bool> onValueChanged) const;
    bool IsOn() const { return Get("checked").toBool(); }
    void SetIsOn(bool isOn) const { Set("checked", isOn); }
    void SetText(const QString& caption) const { Set("text", caption); }
};

inline void Toggle::AddListener(Callback<bool> onValueChanged) const {
    OnTap("toggled", Callback<>::Unowned([self = *this, onValueChanged] { onValueChanged(self.IsOn()); }));
}

}  // namespace velmor
