#pragma once

#include "server/ApiCommand.h"

namespace velmor {

struct GetLockData {
    int lock_until = 0;
    VELMOR_FIELDS(lock_until)
};

/// Locks the player's data for an hour, or unlocks it.
class GetLockApi : public UpdateApiBase<GetLockData> {
public:
    explicit GetLockApi(bool isLock) : UpdateApiBase("GetLock") { Parameter("duration", isLock ? 3600 : 0); }
};

}  // namespace velmor
