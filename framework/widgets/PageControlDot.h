#pragma once

#include "platform/engine/Widget.h"

namespace velmor {

/// A `PageControlDot`, lit or not.
class PageControlDot : public Widget {
public:
    using Widget::Widget;

    void SetStatus(bool isOn) const {
        Find("onObj").SetActive(isOn);
        Find("offObj").SetActive(!isOn);
    }
};

}  // namespace velmor
