#pragma once

#include "platform/engine/Callback.h"
#include "platform/engine/SingletonBehavior.h"

namespace velmor {

/// Delayed actions that end with the scene, and the clearing of the caches.
class ApplicationController : public SingletonBehavior<ApplicationController> {
public:
    RoutineHandle WaitAndDo(float sec, Callback<> action) { return Run(After(Seconds(sec), std::move(action))); }
    RoutineHandle WaitForEndOfFrameAndDo(Callback<> action) { return Run(After(EndOfFrame(), std::move(action))); }
    RoutineHandle WaitWhile(std::function<bool()> predicate, Callback<> action) {
        return Run(After(While(std::move(predicate)), std::move(action)));
    }

    /// Everything but the player's own state: bundles, pictures, tables and scene data.
    static void ClearCache();
    static void ClearResourceCache();

private:
    static Routine After(Wait wait, Callback<> action);
};

}  // namespace velmor
