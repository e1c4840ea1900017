/*
 * Runs one screen fade at a time as a routine that drives the alpha of a cover image and,
 * inversely, that of the elements found active when it began. A start moves the state to
 * `Process`, which refuses further starts until the routine sets the final state. The loading
 * animation follows a timed fade out after a pause, unless a new fade stops the routine first.
 */
#include "framework/overlay/FadeController.h"

#include "framework/overlay/FadeElement.h"
#include "platform/engine/Tween.h"

namespace velmor {
namespace {

constexpr double SecondsBeforeLoadingAnimation = 0.5;

}

bool FadeController::StartFade(float time, Color color, EFadeState fade) {
    if (IsProcessing()) return false;
    if (fade == state) return true;

    image.SetColorProperty("color", color);
    state = EFadeState::Process;
    // A finished fade out may still be waiting to show the loading animation, which must not
    // appear during the new fade.
    fadeRoutine.Stop();
    fadeRoutine = Run(FadeProcess(time, fade));
    return true;
}

bool FadeController::FadeOut(float time, Color color) {
    return StartFade(time, color, EFadeState::Out);
}

bool FadeController::FadeIn(float time) {
    return StartFade(time, image.ColorProperty("color"), EFadeState::In);
}

void FadeController::SetState(EFadeState next) {
    state = next;
    // The state is already final here, so alpha 0 also deactivates the image; during `Process` it
    // would stay active.
    if (!IsProcessing()) SetFadeAlpha(state == EFadeState::Out ? 1 : 0);
}

void FadeController::SetFadeAlpha(float value) {
    alpha = value;
    image.SetActive(alpha != 0 || IsProcessing());
    image.SetAlpha(alpha);
    for (const auto& element : fadeElements)
        if (element) element->SetAlpha(1 - alpha);
}

Routine FadeController::FadeProcess(float time, EFadeState fade) {
    fadeElements.clear();
    for (FadeElement* element : Engine::Instance().FindAll<FadeElement>())
        if (element->IsActive()) fadeElements.emplace_back(element);
    loadingAnimation.SetActive(false);

    if (time <= 0) {
        co_await NextFrame();
        SetState(fade);
        co_return;
    }

    const float target = fade == EFadeState::Out ? 1 : 0;
    // Out runs from 0 to 1 and In from 1 to 0, whatever the alpha was before.
    co_await Tween(1 - target, target, time, [this](float value) { SetFadeAlpha(value); }, Ease::Linear);
    SetState(fade);
    if (fade != EFadeState::Out) co_return;

    co_await Seconds(SecondsBeforeLoadingAnimation);
    loadingAnimation.SetActive(true);
}

}  // namespace velmor
