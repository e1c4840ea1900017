#pragma once

#include "platform/engine/Widget.h"

namespace velmor {

/// A `WheelPicker`. Its rows are counted from 0.
class WheelPicker : public Widget {
public:
    using Widget::Widget;

    /// Hears of every row that comes under the mark, also while the wheel is still turning.
    void AddListener(Callback<int> onPicked) const {
        On("picked", Callback<>::Unowned([self = *this, onPicked] { onPicked(self.Index()); }));
    }

    void SetItemCount(int count) const { Set("count", std::max(count, 0)); }
    int Index() const { return std::max(Get("currentIndex").toInt(), 0); }

    /// Brings the wheel to rest on a row at once.
    void ScrollTo(int index) const {
        Set("currentIndex", index);
        Invoke("rest");
    }
};

}  // namespace velmor
