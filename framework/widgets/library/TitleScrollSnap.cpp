/*
 * Turns the content pager's drags into movement of the titles and the focus bar. It keeps two
 * indexes, the page and the snap position of the titles, which part near the ends: there the page
 * changes while the titles stay and the bar moves instead. OnBeginDrag settles whether the titles
 * may scroll, OnDrag moves the titles or bar, and OnEndDrag picks the page, animates the bar and
 * allows scrolling again.
 */
#include "framework/widgets/library/TitleScrollSnap.h"

#include "framework/widgets/library/TitleScrollView.h"
#include "platform/engine/Tween.h"

namespace velmor {
namespace {

constexpr float BarSeconds = 0.3f;

}  // namespace

void TitleScrollSnap::Awake() {
    ScrollSnap::Awake();
    const auto views = ComponentsOn<TitleScrollView>(view);
    if (!views.empty()) titleScrollView = views.front();
    pageIndex = scrollIndex = startingIndex;
}

void TitleScrollSnap::Start() {
    // Titles may be added after the layout is made, so they are counted when the bar first shows.
    pageMaxIndex = LayoutElementCount() - 1;
    // Needs pageMaxIndex, as the width depends on whether the current page is the last.
    SetFocusBarWidth(false);
}

void TitleScrollSnap::Receive(Stage stage, PointerEventData& data) {
    // The qualified call bypasses this class's OnDrag, which would move the focus bar as well.
    if (stage == Stage::Drag) return ScrollSnap::OnDrag(data);
    ScrollSnap::Receive(stage, data);
}

void TitleScrollSnap::SetEnableDisableOfScroll(const PointerEventData& data) {
    const int p = pageIndex;
    const int last = pageMaxIndex;
    // With five titles (last is 4), moving left scrolls them from pages 1 and 2, and moving right
    // from 2 and 3. These are the same steps on which OnEndDrag moves scrollIndex, so the two
    // conditions must change together.
    horizontal = IsMovingLeft(data) ? p != 0 && p < last - 1 : p > 1 && p != last;
}

void TitleScrollSnap::OnDrag(PointerEventData& data) {
    ScrollSnap::OnDrag(data);
    SetFocusBarPositon(data);
}

void TitleScrollSnap::SetFocusBarPositon(const PointerEventData& data) {
    const float d = data.pressPosition.x - data.position.x;
    float x = 0;
    if (IsMovingLeft(data)) {
        // The bar rests at -250, 0 or 250. From page 0, a d of 40 puts it at -210, on its way to
        // the middle.
        if (pageIndex == 0) x = d - TitleWidth;
        if (pageIndex == pageMaxIndex - 1) x = d;
    } else {
        if (pageIndex == 1) x = d;
        if (pageIndex == pageMaxIndex) x = d + TitleWidth;
    }
    // x is still 0 where the titles scroll instead, and the bar is then left where it is.
    if (x != 0) focusBar.SetPosition({x, focusBar.Position().y});
}

void TitleScrollSnap::OnEndDrag(PointerEventData& data) {
    // A second delivery carries the same click time; without this check one drag would turn two
    // pages.
    if (data.clickTime == lastEventDataClickTime) return;
    lastEventDataClickTime = data.clickTime;

    const bool isMovingLeft = IsMovingLeft(data);
    if (IndexShouldChangeFromDrag()) {
        // A drag beyond either end is clamped to that end, which counts as atEnd below, so
        // scrollIndex does not run past the titles.
        pageIndex = std::clamp(pageIndex + (isMovingLeft ? 1 : -1), 0, pageMaxIndex);
        const bool atEnd = isMovingLeft ? pageIndex == 1 || pageIndex == pageMaxIndex
                                        : pageIndex == 0 || pageIndex == pageMaxIndex - 1;
        if (atEnd) {
            // The titles do not scroll on this step, so no change of position would tell the title
            // view about the new page.
            UpdatePageTitle(true);
        } else {
            scrollIndex += isMovingLeft ? 1 : -1;
            SnapToIndex(scrollIndex);
        }
    } else {
        StartLerping();
    }
    SetFocusBarBasicPosition(isMovingLeft);
    SetFocusBarWidth(true);
    // Undoes what OnBeginDrag may have switched off, so that the next gesture does not start out
    // locked.
    horizontal = true;
}

void TitleScrollSnap::SetFocusBarBasicPosition(bool isMovingLeft) {
    float rest = 0;
    if (isMovingLeft && pageIndex == pageMaxIndex) rest = TitleWidth;
    if (!isMovingLeft && pageIndex == 0) rest = -TitleWidth;
    Animate(barMove, focusBar.Position().x, rest,
            [this](float x) { focusBar.SetPosition({x, focusBar.Position().y}); });
}

void TitleScrollSnap::SetFocusBarWidth(bool isAnimated) {
    float width = TitleWidth;
    if (pageIndex != 0 && pageIndex != pageMaxIndex && titleScrollView)
        width = titleScrollView->TitleText(pageIndex).Get("implicitWidth").toFloat() + focusBarMargin;
    const auto scale = [this](float xScale) { focusBar.Set("xScale", xScale); };
    if (!isAnimated) {
        // A tween still running would overwrite the scale set here.
        barScale.Stop();
        return scale(width / TitleWidth);
    }
    Animate(barScale, focusBar.Get("xScale").toFloat(), width / TitleWidth, scale);
}

void TitleScrollSnap::UpdatePageTitle(bool isAnimated) const {
    if (titleScrollView) titleScrollView->UpdatePageTitle(pageIndex, isAnimated);
}

void TitleScrollSnap::Animate(RoutineHandle& handle, float from, float to, std::function<void(float)> apply) {
    // Stopping the earlier tween keeps two from writing the same property. Move and scale have
    // separate handles, so they can run side by side.
    handle.Stop();
    handle = Run(Tween(from, to, BarSeconds, std::move(apply)));
}

}  // namespace velmor
