#include "framework/widgets/library/TitleScrollSnap.h"

#include "platform/engine/Tween.h"

namespace velmor {

void TitleScrollSnap::Follow(ScrollSnap& contents, Widget bar) {
    focusBar = std::move(bar);
    Root().Set("cellWidth", TitleWidth);
    contents.onDrag.Subscribe({this, &TitleScrollSnap::FollowDrag});
    contents.onRelease.Subscribe({this, [this](int index) {
                                      showing.Stop();
                                      showing = Run(ShowPage(index, 0.3f));
                                  }});
    showing = Run(ShowPage(contents.CurrentIndex(), 0));
}

float TitleScrollSnap::BarRestPosition() const {
    if (pageIndex == 0) return -TitleWidth;
    return pageIndex == LayoutElementCount() - 1 ? TitleWidth : 0;
}

void TitleScrollSnap::FollowDrag(float dragX) {
    // The bar itself moves only towards or away from an end, by a third of the content's distance.
    const int target = pageIndex + (dragX < 0 ? 1 : -1);
    const int last = LayoutElementCount() - 1;
    if (target >= 0 && target <= last && (std::min(pageIndex, target) == 0 || std::max(pageIndex, target) == last))
        focusBar.SetPosition({BarRestPosition() - dragX / 3, focusBar.Position().y});
}

Routine TitleScrollSnap::ShowPage(int index, float seconds) {
    const auto titles = Root().Content().Children();
    if (index < 0 || index >= std::ssize(titles)) co_return;

    pageIndex = index;
    SnapToIndex(std::clamp(index - 1, 0, std::max(0, LayoutElementCount() - 3)));
    for (const Widget& title : titles) {
        title.SetAlpha(0.5f);
        title.SetScale(1);
    }
    const Widget& current = titles[index];
    current.SetAlpha(1);

    const float fromX = focusBar.Position().x;
    const float fromWidth = focusBar.Size().x;
    const float toWidth = BarRestPosition() == 0 ? current.Get("implicitWidth").toFloat() + focusBarMargin : TitleWidth;
    co_await Tween(0, 1, seconds, [&](float share) {
        current.SetScale(std::lerp(1.f, 1.2f, share));
        focusBar.SetSize({std::lerp(fromWidth, toWidth, share), focusBar.Size().y});
        focusBar.SetPosition({std::lerp(fromX, BarRestPosition(), share), focusBar.Position().y});
    });
}

}  // namespace velmor
