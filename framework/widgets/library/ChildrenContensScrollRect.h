#pragma once

#include "framework/widgets/DragReceiver.h"

namespace velmor {

/// A scroll list inside a page that gives the drags across its own axis to the views around it, so that a vertical
/// list still lets the pages turn. A drag that turns back over its starting point is dropped until it moves on again.
/// The layout follows its own drags, so handling one here only means keeping it from the ancestors.
class ChildrenContensScrollRect : public Component, public DragReceiver {
public:
    enum class ScrollDirection { none = 0, forward = 1, back = 2 };

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

    static ScrollDirection GetDirection(const PointerEventData& data) {
        return data.pressPosition.x - data.position.x > 0 ? ScrollDirection::forward : ScrollDirection::back;
    }

    bool routeToParent = false;
    ScrollDirection initialScrollDilectionH = ScrollDirection::none;
    float initialPositionX = 0;

private:
    /// Delivers the stage to every receiver on each ancestor, from the parent up.
    void DoForParents(Stage stage, PointerEventData& data);
    bool ScrollsHorizontally();
    bool ScrollsVertically();
};

}  // namespace velmor
