#pragma once

#include "platform/engine/Event.h"
#include "platform/engine/Widget.h"

namespace velmor {

/// Pages that follow a drag sideways and then glide to a whole page. They take no taps while they glide.
class ScrollSnap : public Component {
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

    /// A page change has been decided.
    Event<int> onRelease;
    Event<> onLerpComplete;
    /// Raised with the pointer's distance from where it was pressed.
    Event<float> onDrag;

    /// Pages without end, by moving them from one side to the other.
    bool wrapAround = false;
    float lerpTimeMilliSeconds = 200;
    /// A slow drag turns the page beyond this share of its width; one faster than `triggerAcceleration` units a
    /// millisecond always does.
    float triggerPercent = 5;
    float triggerAcceleration = 1;

protected:
    void Awake() override;

private:
    void OnDrag();
    void OnEndDrag();
    int CalculateMaxIndex() const;
    void GoTo(int newCellIndex, bool mayLeaveRange);
    void StartLerping();
    Routine Glide();
    void WrapElementAround();
    /// Keeps the page in view in its place after pages were added or removed before it.
    void Renumber(int shift);

    Widget view;
    int actualIndex = 0;
    int cellIndex = 0;
    float lastDragX = 0;
    bool indexChangeTriggered = false;
    RoutineHandle glide;
};

}  // namespace velmor
