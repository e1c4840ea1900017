#pragma once

#include "platform/engine/Engine.h"
#include "platform/engine/Widget.h"

namespace velmor {

/// The three canvases above the scenes. What is put on them survives scene loads.
struct CanvasManager {
    enum class Layer { Default, High, Highest };

    static Widget GetCanvas(Layer layer);
    /// Moves a widget onto a canvas, in front of what is there.
    static void SetCanvas(const Widget& target, Layer layer);

    template <class T>
    static T& InstantiateAndSetCanvas(Layer layer) {
        return Engine::Instance().Persistent().Instantiate<T>(GetCanvas(layer));
    }
};

}  // namespace velmor
