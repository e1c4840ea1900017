/*
 * Joins the engine's scene state with the fade and the loading overlay into one answer about this
 * moment, for callers that ask again after each frame.
 */
#include "bench/Usable.h"

#include "framework/overlay/FadeController.h"
#include "framework/overlay/LoadingView.h"
#include "platform/engine/Engine.h"
#include "screens/shell/SceneController.h"

namespace velmor::bench {

bool IsUsable(const QString& scene) {
    const Engine& engine = Engine::Instance();
    return engine.ActiveSceneName() == scene && !engine.IsSceneChangePending() &&
           !SceneController::IsTransitionProcessing() &&
           FadeController::CurrentState() == FadeController::EFadeState::In && !LoadingView::IsShown();
}

}  // namespace velmor::bench
