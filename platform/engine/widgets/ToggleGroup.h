#pragma once

#include "platform/engine/widgets/Control.h"

namespace velmor {

/// `Tabs` or `Choices`: a fixed set of toggles of which one is on. Tapping that one again reports nothing.
class ToggleGroup : public Control<ToggleGroup, int> {
public:
    using Control::Control;

    void AddListener(Callback<int> onChosen) const;
    /// -1 while none is on.
    int Index() const { return Get("currentIndex").toInt(); }
    void SetIndex(int index) const { Set("currentIndex", index); }
};

inline void ToggleGroup::AddListener(Callback<int> onChosen) const {
    OnTap("chosen", Callback<>::Unowned([self = *this, onChosen] { onChosen(self.Index()); }));
}

}  // namespace velmor
