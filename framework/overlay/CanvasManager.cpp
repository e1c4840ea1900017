/*
 * Maps each layer to the screen overlay of the same number and moves widgets there, in front of
 * their siblings.
 */
#include "framework/overlay/CanvasManager.h"

#include "platform/engine/Screen.h"

namespace velmor {

Widget CanvasManager::GetCanvas(Layer layer) {
    return Screen::Instance().Overlay(static_cast<int>(layer));
}

void CanvasManager::SetCanvas(const Widget& target, Layer layer) {
    target.SetParent(GetCanvas(layer));
    target.BringToFront();
}

}  // namespace velmor
