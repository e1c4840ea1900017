#include "framework/widgets/ScrollSnap.h"

#include "platform/core/Clock.h"
#include "platform/engine/Tween.h"

namespace velmor {

void ScrollSnap::Awake() {
    view = Root();
    view.On("dragged", {this, &ScrollSnap::OnDrag});
    view.On("released", {this, &ScrollSnap::OnEndDrag});
}

int ScrollSnap::CurrentIndex() const {
    const int count = LayoutElementCount();
    return count > 0 ? (actualIndex % count + count) % count : 0;
}

int ScrollSnap::CalculateMaxIndex() const {
    const float cellWidth = view.Get("cellWidth").toFloat();
    const int inView = cellWidth > 0 ? static_cast<int>((view.Size().x + 0.5f) / cellWidth) : 1;
    return LayoutElementCount() - inView;
}

void ScrollSnap::GoTo(int newCellIndex, bool mayLeaveRange) {
    if (mayLeaveRange || (newCellIndex >= 0 && newCellIndex <= CalculateMaxIndex()))
        actualIndex += newCellIndex - std::exchange(cellIndex, newCellIndex);
    onRelease(cellIndex);
}

void ScrollSnap::SnapToIndex(int newCellIndex) {
    GoTo(newCellIndex, wrapAround && CalculateMaxIndex() >= 1);
    StartLerping();
}

void ScrollSnap::MoveToIndex(int newCellIndex) {
    glide.Stop();
    view.SetInputBlocked(false);
    GoTo(newCellIndex, false);
    view.Set("position", cellIndex);
}

void ScrollSnap::OnDrag() {
    const float dragX = view.Get("dragX").toFloat();
    const float movement = std::abs(dragX - std::exchange(lastDragX, dragX));
    if (Clock::DeltaTime() > 0 && movement / (Clock::DeltaTime() * 1000) > triggerAcceleration)
        indexChangeTriggered = true;

    glide.Stop();
    view.Set("position", static_cast<float>(cellIndex) - dragX / view.Get("cellWidth").toFloat());
    onDrag(dragX);
}

void ScrollSnap::OnEndDrag() {
    const float dragX = std::exchange(lastDragX, 0);
    const bool isFarEnough = std::abs(dragX) / view.Get("cellWidth").toFloat() * 100 > triggerPercent;
    if (std::exchange(indexChangeTriggered, false) || isFarEnough)
        SnapToIndex(cellIndex + (dragX < 0 ? 1 : -1));
    else
        StartLerping();
}

void ScrollSnap::StartLerping() {
    glide.Stop();
    glide = Run(Glide());
}

Routine ScrollSnap::Glide() {
    view.SetInputBlocked(true);
    const auto place = [this](float position) { view.Set("position", position); };
    co_await Tween(view.Get("position").toFloat(), static_cast<float>(cellIndex), lerpTimeMilliSeconds / 1000, place,
                   Ease::Linear);
    view.SetInputBlocked(false);
    onLerpComplete();
    if (wrapAround && CalculateMaxIndex() >= 1) WrapElementAround();
}

void ScrollSnap::WrapElementAround() {
    const auto pages = view.Content().Children();
    if (cellIndex <= 0) {
        pages.back().SetSiblingIndex(0);
        Renumber(1);
    } else if (cellIndex >= CalculateMaxIndex()) {
        pages.front().BringToFront();
        Renumber(-1);
    }
}

void ScrollSnap::Renumber(int shift) {
    cellIndex += shift;
    view.Set("position", cellIndex);
}

void ScrollSnap::UnshiftLayoutElement(const Widget& element) {
    PushLayoutElement(element);
    element.SetSiblingIndex(0);
    Renumber(1);
}

void ScrollSnap::PopLayoutElement() {
    if (LayoutElementCount() == 0) return;
    if (cellIndex == CalculateMaxIndex()) Renumber(-1);
    view.Content().Children().back().SetParent({});
}

void ScrollSnap::ShiftLayoutElement() {
    if (LayoutElementCount() == 0) return;
    view.Content().Children().front().SetParent({});
    Renumber(-1);
}

}  // namespace velmor
