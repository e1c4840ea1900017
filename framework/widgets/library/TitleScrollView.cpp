/*
 * Marks the current page's title, and hears of a new page in two ways. When the bar's position
 * changes, it compares the pager's index with the last one it saw; when the page changes without
 * scrolling, the pager calls UpdatePageTitle itself. OnEnable finds the pager, and until then
 * position changes are ignored.
 */
#include "framework/widgets/library/TitleScrollView.h"

#include "platform/engine/Tween.h"

namespace velmor {
namespace {

constexpr float GrowSeconds = 0.3f;
constexpr float CurrentScale = 1.2f;

}  // namespace

void TitleScrollView::Awake() {
    titles = Root();
    titles.On("positionChanged", {this, [this] { OnValueChanged(titles.Get("position").toFloat()); }});
}

void TitleScrollView::OnEnable() {
    const auto snaps = ComponentsOn<TitleScrollSnap>(titles);
    scrollSnap = snaps.empty() ? nullptr : snaps.front();
    if (!scrollSnap) return;
    pageIndex = scrollSnap->titlePageIndex();
    UpdatePageTitle(pageIndex, false);
}

void TitleScrollView::OnValueChanged(float /*position*/) {
    if (!scrollSnap) return;
    // One scroll changes the position many times. Comparing with the stored index starts the
    // growth once for each new page instead of restarting it on every change.
    if (scrollSnap->titlePageIndex() != pageIndex) UpdatePageTitle(scrollSnap->titlePageIndex(), true);
    pageIndex = scrollSnap->titlePageIndex();
}

Widget TitleScrollView::TitleText(int index) const {
    const auto texts = TitleTexts();
    return index >= 0 && index < std::ssize(texts) ? texts[index] : Widget();
}

void TitleScrollView::UpdatePageTitle(int index, bool isAnimated) {
    const Widget current = TitleText(index);
    // Leaves before the reset below, so an index without a title keeps the existing highlight.
    if (!current.Exists()) return;
    for (const Widget& title : TitleTexts()) {
        title.SetAlpha(0.5f);
        title.SetScale(1);
    }
    current.SetAlpha(1);
    // A growth still running belongs to an earlier title and would enlarge it again after the
    // reset above.
    growing.Stop();
    if (!isAnimated) return current.SetScale(CurrentScale);
    // The widget is captured by value, because the tween outlives this call.
    growing = Run(Tween(1, CurrentScale, GrowSeconds, [current](float scale) { current.SetScale(scale); }));
}

}  // namespace velmor
