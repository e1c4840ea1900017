#pragma once

#include "model/records/TScratchStatus.h"
#include "server/ApiCommand.h"

namespace velmor {

/// Refreshes the player's lottery status, and counts the cards gained since the previous one.
class GetScratchStatusApi : public AuthenticateApiBase<TScratchStatus> {
public:
    GetScratchStatusApi();
};

}  // namespace velmor
