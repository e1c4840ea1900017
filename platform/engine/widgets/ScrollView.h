#pragma once

#include "platform/engine/Widget.h"

namespace velmor {

/// A `ScrollList`.
class ScrollView : public Widget {
public:
    using Widget::Widget;

    /// How far the content is scrolled from its top.
    float ScrollPosition() const { return Get("contentY").toFloat(); }
    /// Goes as far as the present content allows.
    void SetScrollPosition(float position) const;
    void ScrollToTop() const { SetScrollPosition(0); }
};

}  // namespace velmor
