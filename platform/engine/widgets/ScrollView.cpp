/*
 * Moves the content to the nearest position within its scrollable range, after stopping any
 * running flick.
 */
#include "platform/engine/widgets/ScrollView.h"

namespace velmor {

void ScrollView::SetScrollPosition(float position) const {
    Invoke("cancelFlick");
    // The limit below needs an up-to-date content height; a position of 0 or less ends at 0
    // whatever the height.
    if (position > 0) LayOut();
    const float end = std::max(0.f, Get("contentHeight").toFloat() - Get("height").toFloat());
    Set("contentY", std::clamp(position, 0.f, end));
}

}  // namespace velmor
