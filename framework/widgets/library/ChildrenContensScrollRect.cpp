/*
 * Decides at the start of a drag whether the list keeps it or the ancestors get it, and handles
 * the rest of the gesture by that one decision. OnBeginDrag sets routeToParent, OnDrag and
 * OnEndDrag obey it, and OnEndDrag clears it. The potential drag comes before any direction is
 * known, so it is passed up regardless.
 */
#include "framework/widgets/library/ChildrenContensScrollRect.h"

namespace velmor {
namespace {

// The bits of a scroll list's `flickableDirection`.
constexpr int HorizontalFlick = 1;
// A value of 3 holds both bits; such a list scrolls both ways and keeps its drags.
constexpr int VerticalFlick = 2;

}  // namespace

bool ChildrenContensScrollRect::ScrollsHorizontally() {
    return (Root().Get("flickableDirection").toInt() & HorizontalFlick) != 0;
}

bool ChildrenContensScrollRect::ScrollsVertically() {
    return (Root().Get("flickableDirection").toInt() & VerticalFlick) != 0;
}

void ChildrenContensScrollRect::OnInitializePotentialDrag(PointerEventData& data) {
    DoForParents(Stage::PotentialDrag, data);
}

void ChildrenContensScrollRect::OnBeginDrag(PointerEventData& data) {
    const float across = std::abs(data.delta.x);
    const float along = std::abs(data.delta.y);
    // The larger movement decides. For a vertical list, a delta of (8, 3) goes to the ancestors
    // and (3, 8) stays; equal amounts stay too, as both comparisons are strict.
    routeToParent = (!ScrollsHorizontally() && across > along) || (!ScrollsVertically() && along > across);
    if (!ScrollsHorizontally() && across > along) {
        initialScrollDilectionH = GetDirection(data);
        initialPositionX = data.position.x;
    }
    if (routeToParent) DoForParents(Stage::BeginDrag, data);
}

void ChildrenContensScrollRect::OnDrag(PointerEventData& data) {
    if (!routeToParent) return;
    if (initialScrollDilectionH != ScrollDirection::none) {
        // A drag that began to the right (`back`) at x 120 is held at 110 and passed on at 125;
        // `forward` mirrors this.
        const bool cameBack = initialScrollDilectionH == ScrollDirection::back ? data.position.x < initialPositionX
                                                                               : data.position.x > initialPositionX;
        if (cameBack) return;
        // Once one drag has been passed on, the direction is cleared and the rest of the gesture
        // goes through without this test.
        initialScrollDilectionH = ScrollDirection::none;
        initialPositionX = 0;
    }
    DoForParents(Stage::Drag, data);
}

void ChildrenContensScrollRect::OnEndDrag(PointerEventData& data) {
    if (routeToParent) DoForParents(Stage::EndDrag, data);
    routeToParent = false;
}

void ChildrenContensScrollRect::DoForParents(Stage stage, PointerEventData& data) {
    for (Widget ancestor = Root().Parent(); ancestor.Exists(); ancestor = ancestor.Parent())
        DragReceiver::Execute(ancestor, stage, data);
}

}  // namespace velmor
