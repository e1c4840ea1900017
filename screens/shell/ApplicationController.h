#pragma once

#include "platform/engine/Callback.h"
#include "platform/engine/SingletonBehavior.h"

namespace velmor {

/// Delayed actions, and the clearing of the caches. It is kept across scene loads, so that what it runs outlives the
/// scene that asked for it; an action whose owner is gone by then does not run.
class ApplicationController : public SingletonBehavior<ApplicationController> {
public:
    static ApplicationController& Instance();

    RoutineHandle WaitAndDo(float sec, Callback<> action) { return Run(After(Seconds(sec), std::move(action))); }
    RoutineHandle WaitForEndOfFrameAndDo(Callback<> action) { return Run(After(EndOfFrame(), std::move(action))); }
    RoutineHandle WaitWhile(std::function<bool()> predicate, Callback<> action) {
        return Run(After(While(std::move(predicate)), std::move(action)));
    }

    /// Everything but the player's own state: bundles, tables, pictures and scene data, in this order.
    static void ClearCache();
    static void ClearResourceCache();

private:
    static Routine After(Wait wait, Callback<> action);
};

}  // namespace velmor
