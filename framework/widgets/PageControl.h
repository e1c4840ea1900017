#pragma once

#include "platform/engine/Widget.h"

namespace velmor {

/// The dots under a row of pages.
class PageControl : public Widget {
public:
    using Widget::Widget;

    /// Lights one dot; an index without a dot changes nothing.
    void SetPageControl(int index) const {
        if (index >= 0 && index < Get("count").toInt()) Set("currentIndex", index);
    }
};

}  // namespace velmor
