/*
 * Clears a flag each time the app goes to the background, from an object that outlasts scene loads
 * so that its subscription does too.
 */
#include "framework/app/LifeCycleEvent.h"

#include "platform/core/Log.h"
#include "platform/engine/Screen.h"

namespace velmor {

void LifeCycleEvent::Awake() {
    KeepAcrossSceneLoads();
    Screen::Instance().paused.Subscribe({this, &LifeCycleEvent::OnApplicationPause});
}

void LifeCycleEvent::OnApplicationPause(bool isPaused) {
    Log::Info(isPaused ? "<color=yellow>App is paused (background)</color>"
                       : "<color=yellow>App is resumed (foreground)</color>");
    // Resuming leaves it alone.
    if (isPaused) isQuestionnaireAnswerLater = false;
}

}  // namespace velmor
