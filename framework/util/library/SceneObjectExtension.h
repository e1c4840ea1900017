#pragma once

#include "framework/overlay/CanvasManager.h"

/// Drawing settings of a widget and, on request, of all inside it.
namespace velmor::SceneObjectExtension {

/// Draws the widget on the canvas of `layer`. What lies inside a widget is drawn with it, so there is no form that
/// leaves the children behind.
inline void SetLayer(const Widget& widget, CanvasManager::Layer layer) {
    CanvasManager::SetCanvas(widget, layer);
}

/// Without shaders, what a widget is painted with is the one colour of a tinted picture or of a text. Widgets that
/// draw nothing of their own have no colour to set.
inline void SetMaterial(const Widget& widget, Color material, bool withChildren) {
    if (widget.HasProperty("color")) widget.SetColorProperty("color", material);
    if (!withChildren) return;
    for (const Widget& child : widget.Children()) SetMaterial(child, material, true);
}

}  // namespace velmor::SceneObjectExtension
