#pragma once

#include "model/records/TTamvaleSchedule.h"
#include "model/records/TamvaleNews.h"
#include "platform/engine/Routine.h"

namespace velmor {

/// Finds out what there is to tell the player about a tournament.
struct TamvaleNewsDesk {
    /// The news that has not been shown yet. Its type is `None` when there is none, and when the server cannot say.
    static Task<TamvaleNews> NewMessage(TTamvaleSchedule schedule);
};

}  // namespace velmor
