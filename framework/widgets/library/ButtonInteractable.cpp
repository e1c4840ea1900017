/*
 * Compares the button's state with the last one seen on each update, and recolours the caption
 * only when it has flipped. Start must come first, as it finds the caption and records the colour
 * that both looks are made from.
 */
#include "framework/widgets/library/ButtonInteractable.h"

namespace velmor {
namespace {

/// Depth first, in the order of the children.
Text FirstLabel(const Widget& widget) {
    for (const Widget& child : widget.Children()) {
        // The child itself is tested before its descendants, so an outer label wins over one
        // nested inside it.
        if (child.HasProperty("text") && child.HasProperty("color")) return child.As<Text>();
        if (const Text inner = FirstLabel(child); inner.Exists()) return inner;
    }
    return {};
}

}  // namespace

void ButtonInteractable::Start() {
    button = Root().As<Button>();
    text = FirstLabel(button);
    textColor = text.GetColor();
    lastInteractableState = button.IsInteractable();
    ShowState();
}

void ButtonInteractable::Update() {
    if (button.IsInteractable() == lastInteractableState) return;
    // The two states are known to differ here, so flipping the flag brings it level with the
    // button.
    lastInteractableState = !lastInteractableState;
    ShowState();
}

void ButtonInteractable::ShowState() const {
    text.SetColor(lastInteractableState ? textColor : NotInteractableTextColor());
}

}  // namespace velmor
