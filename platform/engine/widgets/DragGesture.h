#pragma once

#include "platform/engine/Widget.h"

namespace velmor {

/// One movement of the pointer, which can be read as a move, a turn or a resize.
struct DragStep {
    Vector2 from;
    Vector2 to;

    Vector2 Translation() const { return {to.x - from.x, to.y - from.y}; }
    /// Degrees counter-clockwise, from -180 to 180.
    float RotationAbout(Vector2 pivot) const;
    /// How much the distance grew. Zero or not finite for a step that touches the pivot.
    float ScaleAbout(Vector2 pivot) const;
};

/// A handle to a `DragArea`.
class DragGesture : public Widget {
public:
    using Widget::Widget;

    void OnBegan(Callback<> handler) const { On("began", std::move(handler)); }
    void OnStep(Callback<const DragStep&> handler) const;
    /// The pointer was released, or taken away.
    void OnEnded(Callback<> handler) const { On("ended", std::move(handler)); }
};

}  // namespace velmor
