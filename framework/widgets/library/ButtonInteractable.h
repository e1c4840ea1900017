#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/widgets/Button.h"
#include "platform/engine/widgets/Text.h"

namespace velmor {

/// Dims the caption of the button that it sits on to a quarter of its opacity while the button cannot be pressed,
/// and gives it back the colour that it had at the start once it can. The app's own buttons have this look from
/// their layout; this is for a button of a look of its own.
class ButtonInteractable : public Component {
public:
    static constexpr float NotInteractableAlpha = 64.0F / 255;

    /// The caption's colour at the start, as a button that cannot be pressed shows it.
    Color NotInteractableTextColor() const { return textColor.WithAlpha(NotInteractableAlpha); }

private:
    void Start() override;
    void Update() override;
    void ShowState() const;

    Button button;
    /// The first label inside the button.
    Text text;
    bool lastInteractableState = false;
    Color textColor;
};

}  // namespace velmor
