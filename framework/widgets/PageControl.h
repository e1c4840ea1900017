#pragma once

#include "framework/widgets/PageControlDot.h"

namespace velmor {

/// The dots under a row of pages, one for each page.
class PageControl : public Widget {
public:
    using Widget::Widget;

    /// Lights one dot; an index without a dot changes nothing.
    void SetPageControl(int index) const {
        const auto dots = dot();
        if (index < 0 || index >= std::ssize(dots)) return;
        for (int each = 0; each < std::ssize(dots); ++each) dots[each].SetStatus(each == index);
    }

    std::vector<PageControlDot> dot() const {
        std::vector<PageControlDot> dots;
        for (const Widget& child : Children())
            if (child.Get("objectName").toString() == "PageControlDot") dots.push_back(child.As<PageControlDot>());
        return dots;
    }
};

}  // namespace velmor
