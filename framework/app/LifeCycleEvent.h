#pragma once

#include "platform/engine/SingletonBehavior.h"

namespace velmor {

/// What the app forgets when it goes to the background.
class LifeCycleEvent : public SingletonBehavior<LifeCycleEvent> {
public:
    /// The player put the questionnaire off.
    bool isQuestionnaireAnswerLater = false;

private:
    void Awake() override;
    void OnApplicationPause(bool isPaused);
};

}  // namespace velmor
