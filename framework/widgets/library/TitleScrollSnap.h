#pragma once

#include "framework/widgets/ScrollSnap.h"

namespace velmor {

/// A bar of page titles that follows a content pager. The titles are its pages, `TitleWidth` each with three in view.
/// The focus bar rests on the left for the first page and on the right for the last; for those between it stays in the
/// middle and the titles scroll.
class TitleScrollSnap : public ScrollSnap {
public:
    static constexpr float TitleWidth = 250;
    static constexpr float focusBarMargin = 40;

    void Follow(ScrollSnap& contents, Widget bar);
    int titlePageIndex() const { return pageIndex; }

private:
    float BarRestPosition() const;
    void FollowDrag(float dragX);
    Routine ShowPage(int index, float seconds);

    Widget focusBar;
    int pageIndex = 0;
    RoutineHandle showing;
};

}  // namespace velmor
