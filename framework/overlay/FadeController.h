#pragma once

#include "framework/overlay/CanvasSingleton.h"

namespace velmor {

/// The full-screen colour fade between scenes. While it shows at all it catches every touch, and when the screen has
/// been covered for a while it shows the loading animation.
class FadeController : public CanvasSingleton<FadeController, Component, CanvasManager::Layer::High> {
public:
    /// `In`: the screen is visible. `Out`: it is covered.
    enum class EFadeState { In, Out, Process };

    static constexpr float DEFAULT_TIME = 0.5f;
    static constexpr Color DEFAULT_COLOR = Color::Black();

    /// Never makes the controller.
    static EFadeState CurrentState() { return ExistsInstance() ? Instance().state : EFadeState::In; }

    /// False while another fade runs. A fade to the present state is accepted and does nothing.
    bool StartFade(float time, Color color, EFadeState fade);
    bool FadeOut(float time = DEFAULT_TIME, Color color = DEFAULT_COLOR);
    bool FadeIn(float time = DEFAULT_TIME);

    bool IsProcessing() const { return state == EFadeState::Process; }
    EFadeState State() const { return state; }
    void SetState(EFadeState next);
    float FadeAlpha() const { return alpha; }
    void SetFadeAlpha(float value);

private:
    Routine FadeProcess(float time, EFadeState fade);

    Widget image{this, "fadeImage"};
    Widget loadingAnimation{this, "loadingAnimation"};
    EFadeState state = EFadeState::In;
    float alpha = 0;
    RoutineHandle fadeRoutine;
    std::vector<Ref<class FadeElement>> fadeElements;
};

}  // namespace velmor
