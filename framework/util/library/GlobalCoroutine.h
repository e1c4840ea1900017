#pragma once

#include "platform/engine/Engine.h"

namespace velmor {

/// Keeps a routine going after the component that started it has ended. Each routine gets a runner of its own, which
/// lives exactly as long as the routine or the scene.
class GlobalCoroutine : public Component {
public:
    /// Steps `routine` once a frame, without waiting for what it waits on (but for a state whose result it reads),
    /// until it ends.
    static RoutineHandle Go(Routine routine) {
        auto& runner = Engine::Instance().SceneServices().Add<GlobalCoroutine>();
        return runner.RunEachFrame(runner.Drive(std::move(routine)));
    }

private:
    Routine Drive(Routine routine) {
        co_await std::move(routine);
        Destroy();
    }
};

}  // namespace velmor
