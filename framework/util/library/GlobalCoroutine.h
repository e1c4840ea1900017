#pragma once

#include "platform/engine/Engine.h"

namespace velmor::GlobalCoroutine {

/// Runs a routine that outlives its caller and ends with the scene.
inline RoutineHandle Go(Routine routine) {
    return Engine::Instance().SceneServices().Run(std::move(routine));
}

}  // namespace velmor::GlobalCoroutine
