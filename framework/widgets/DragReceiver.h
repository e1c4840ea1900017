#pragma once

#include "framework/widgets/ComponentsOn.h"

namespace velmor {

/// One pointer event of a drag, in the units of the widget that reports it, x to the right. Handlers may rewrite it;
/// those after them see the change.
struct PointerEventData {
    Vector2 position;
    Vector2 pressPosition;
    /// The movement since the previous event of the same pointer.
    Vector2 delta;
    /// Frame time of the press, which tells one drag from the next.
    double clickTime = 0;
};

/// A component that takes part in the drags on its widget. Each stage does nothing unless overridden.
class DragReceiver {
public:
    enum class Stage { PotentialDrag, BeginDrag, Drag, EndDrag };

    virtual ~DragReceiver() = default;

    /// Delivers `stage` to every enabled receiver on `target`, in the order in which they were made.
    static void Execute(const Widget& target, Stage stage, PointerEventData& data) {
        for (DragReceiver* receiver : ComponentsOn<DragReceiver>(target))
            if (dynamic_cast<Component*>(receiver)->IsActive()) receiver->Receive(stage, data);
    }

    /// Calls the handler of `stage`.
    virtual void Receive(Stage stage, PointerEventData& data) {
        switch (stage) {
            case Stage::PotentialDrag: return OnInitializePotentialDrag(data);
            case Stage::BeginDrag: return OnBeginDrag(data);
            case Stage::Drag: return OnDrag(data);
            case Stage::EndDrag: return OnEndDrag(data);
        }
    }

    virtual void OnInitializePotentialDrag(PointerEventData& /*data*/) {}
    virtual void OnBeginDrag(PointerEventData& /*data*/) {}
    virtual void OnDrag(PointerEventData& /*data*/) {}
    virtual void OnEndDrag(PointerEventData& /*data*/) {}
};

}  // namespace velmor
