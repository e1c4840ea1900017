/*
 * Turns the layout's pointer events into page changes. Deliver sends each event through
 * DragReceiver::Execute, which reaches OnDrag and OnEndDrag here; the release picks a page, GoTo
 * records it and Glide moves the content there. Two indices are kept: cellIndex is the page's
 * place among the children and gets renumbered as pages move, while actualIndex counts the steps
 * taken and gives CurrentIndex.
 */
#include "framework/widgets/ScrollSnap.h"

#include <cmath>

#include <QPointF>

#include "platform/core/Clock.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Tween.h"

namespace velmor {
namespace {

Vector2 PointOf(const Widget& view, const char* property) {
    const QPointF point = view.Get(property).toPointF();
    return {static_cast<float>(point.x()), static_cast<float>(point.y())};
}

}  // namespace

void ScrollSnap::Awake() {
    view = Root();
    view.On("pressed", {this, [this] { Deliver(Stage::PotentialDrag); }});
    view.On("began", {this, [this] { Deliver(Stage::BeginDrag); }});
    view.On("dragged", {this, [this] { Deliver(Stage::Drag); }});
    view.On("released", {this, [this] { Deliver(Stage::EndDrag); }});

    startingIndex = view.Get("startingIndex").toInt();
    actualIndex = cellIndex = startingIndex;
    view.Set("position", cellIndex);
    // With no pages yet, only the indices and the position are set and onRelease stays silent.
    if (startingIndex < LayoutElementCount()) MoveToIndex(startingIndex);
}

void ScrollSnap::Deliver(Stage stage) {
    const Vector2 pointer = PointOf(view, "pointer");
    const Vector2 previous = PointOf(view, "previousPoint");
    if (stage == Stage::PotentialDrag) pressTime = Clock::Time();
    PointerEventData data{.position = pointer,
                          .pressPosition = PointOf(view, "pressPoint"),
                          .delta = {pointer.x - previous.x, pointer.y - previous.y},
                          .clickTime = pressTime};
    DragReceiver::Execute(view, stage, data);
}

int ScrollSnap::CurrentIndex() const {
    const int count = LayoutElementCount();
    // C++ keeps the sign of a remainder, so the count is added: -1 of 5 pages gives -1 + 5 = 4.
    return count > 0 ? (actualIndex % count + count) % count : 0;
}

int ScrollSnap::CalculateMaxIndex() const {
    const float cellWidth = CellWidth();
    // The last index that still fills the view: 5 pages 300 wide in a view of 900 show 3 at once,
    // so it is 2.
    const int inView = cellWidth > 0 ? static_cast<int>(std::nearbyint(view.Size().x) / cellWidth) : 1;
    return LayoutElementCount() - inView;
}

void ScrollSnap::GoTo(int newCellIndex, bool mayLeaveRange) {
    // An index out of range leaves both indices alone, yet onRelease still reports the current
    // page. Otherwise actualIndex moves by the same step as cellIndex.
    if (mayLeaveRange || (newCellIndex >= 0 && newCellIndex <= CalculateMaxIndex()))
        actualIndex += newCellIndex - std::exchange(cellIndex, newCellIndex);
    onRelease(cellIndex);
}

void ScrollSnap::SnapToIndex(int newCellIndex) {
    GoTo(newCellIndex, wrapAround && CalculateMaxIndex() >= 1);
    StartLerping();
}

void ScrollSnap::MoveToIndex(int newCellIndex) {
    // A glide stopped midway never reaches its own clean-up, so the flag and the input block are
    // undone here.
    glide.Stop();
    isLerping = false;
    view.SetInputBlocked(false);
    GoTo(newCellIndex, false);
    view.Set("position", cellIndex);
}

void ScrollSnap::OnDrag(PointerEventData& data) {
    // The speed is that of this one step, in the pixels of the screen, so that it means the same at every window size.
    const float pixels = std::abs(data.delta.x) * static_cast<float>(Screen::Instance().PixelRatio());
    const float speed = pixels / (Clock::DeltaTime() * 1000);
    // A frame time of zero gives infinity or NaN, which must not count as a fast drag.
    if (std::isfinite(speed) && speed > triggerAcceleration) indexChangeTriggered = true;

    if (!horizontal) return;
    // A new press time marks a new drag; the start is read once, as the position below is always
    // worked out from it.
    if (data.clickTime != dragClickTime) {
        dragClickTime = data.clickTime;
        dragStartPosition = view.Get("position").toFloat();
    }
    glide.Stop();
    // Position counts in pages: from 2, a pull of 60 to the right over cells 300 wide gives 1.8.
    view.Set("position", dragStartPosition - (data.position.x - data.pressPosition.x) / CellWidth());
}

bool ScrollSnap::IndexShouldChangeFromDrag() {
    // Read and cleared together, so that one fast drag does not turn the page for the next.
    if (std::exchange(indexChangeTriggered, false)) return true;
    const float offset = std::abs(view.Get("position").toFloat() - static_cast<float>(cellIndex));
    // At the default of 5, an offset of 0.06 pages gives 6 and turns the page, while 0.04 glides
    // back.
    return offset * 100 > triggerPercent;
}

void ScrollSnap::OnEndDrag(PointerEventData& data) {
    dragClickTime = -1;
    if (IndexShouldChangeFromDrag())
        SnapToIndex(cellIndex + (IsMovingLeft(data) ? 1 : -1));
    else
        StartLerping();
}

void ScrollSnap::StartLerping() {
    glide.Stop();
    glide = Run(Glide());
}

Routine ScrollSnap::Glide() {
    isLerping = true;
    view.SetInputBlocked(true);
    const auto place = [this](float position) { view.Set("position", position); };
    // Starts from wherever the drag left the content, and the time is converted to seconds.
    co_await Tween(view.Get("position").toFloat(), static_cast<float>(cellIndex), lerpTimeMilliSeconds / 1000, place,
                   Ease::Linear);
    isLerping = false;
    view.SetInputBlocked(false);
    onLerpComplete();
    // Runs after onLerpComplete, so listeners are called before the pages are reordered.
    if (wrapAround && CalculateMaxIndex() >= 1) WrapElementAround();
}

// Keeps a neighbour on both sides of the page in view. With 5 pages shown singly, arriving at 4
// moves the first page to the end and makes cellIndex 3. The position shifts with it, so the view
// does not jump.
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
    // actualIndex is left alone, so a page moved by wrapping keeps its CurrentIndex.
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
    // Must come before the removal, while CalculateMaxIndex still counts the page about to go.
    if (cellIndex == CalculateMaxIndex()) Renumber(-1);
    view.Content().Children().back().SetParent({});
}

void ScrollSnap::ShiftLayoutElement() {
    if (LayoutElementCount() == 0) return;
    view.Content().Children().front().SetParent({});
    Renumber(-1);
}

}  // namespace velmor
