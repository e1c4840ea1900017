#pragma once

#include "framework/widgets/DragReceiver.h"
#include "platform/engine/Event.h"

namespace velmor {

/// Pages that follow a drag sideways and then glide to a whole page. They take no taps while they glide. The layout's
/// drags go to every `DragReceiver` on it, this pager among them.
class ScrollSnap : public Component, public DragReceiver {
public:
    int CurrentIndex() const;
    int LayoutElementCount() const { return view.Get("pageCount").toInt(); }

    /// Glides to a page. Without wrapping, an index outside the pages glides back to the current one.
    void SnapToIndex(int newCellIndex);
    void SnapToNext() { SnapToIndex(cellIndex + 1); }
    void SnapToPrev() { SnapToIndex(cellIndex - 1); }
    void MoveToIndex(int newCellIndex);

    /// Add a page at the end or the front, and take one away there. The page in view stays in view.
    void PushLayoutElement(const Widget& element) { element.SetParent(view.Content()); }
    void UnshiftLayoutElement(const Widget& element);
    void PopLayoutElement();
    void ShiftLayoutElement();

    /// The drag's speed decides on its page change; the content follows the pointer while `horizontal` is on.
    void OnDrag(PointerEventData& data) override;
    /// Turns the page when the drag was fast or long enough, and otherwise glides back.
    void OnEndDrag(PointerEventData& data) override;

    /// A page change has been decided.
    Event<int> onRelease;
    Event<> onLerpComplete;

    /// The page shown first, from the layout's `startingIndex`.
    int startingIndex = 0;
    /// Pages without end, by moving them from one side to the other.
    bool wrapAround = false;
    float lerpTimeMilliSeconds = 200;
    /// A slow drag turns the page beyond this share of its width; one with a step faster than `triggerAcceleration`
    /// screen pixels a millisecond always does.
    float triggerPercent = 5;
    float triggerAcceleration = 1;
    /// Whether the content follows the pointer.
    bool horizontal = true;

protected:
    void Awake() override;
    bool IndexShouldChangeFromDrag();
    static bool IsMovingLeft(const PointerEventData& data) { return data.pressPosition.x - data.position.x > 0; }
    void StartLerping();
    float CellWidth() const { return view.Get("cellWidth").toFloat(); }

    Widget view;
    int actualIndex = 0;
    int cellIndex = 0;
    bool isLerping = false;

private:
    void Deliver(Stage stage);
    int CalculateMaxIndex() const;
    void GoTo(int newCellIndex, bool mayLeaveRange);
    Routine Glide();
    void WrapElementAround();
    /// Keeps the page in view in its place after pages were added or removed before it.
    void Renumber(int shift);

    bool indexChangeTriggered = false;
    /// Where the content was when the drag under way began, and that drag's press.
    float dragStartPosition = 0;
    double dragClickTime = -1;
    double pressTime = 0;
    RoutineHandle glide;
};

}  // namespace velmor
