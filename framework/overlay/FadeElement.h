#pragma once

#include "framework/overlay/FadeController.h"

namespace velmor {

/// A widget that fades out as the screen is covered and back in with it.
class FadeElement : public Component {
public:
    void SetAlpha(float alpha) { Root().SetAlpha(alpha); }

    float defaultAlpha = 1;

private:
    void Awake() override {
        if (FadeController::CurrentState() != FadeController::EFadeState::Process) SetAlpha(defaultAlpha);
    }
};

}  // namespace velmor
