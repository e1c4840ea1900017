#pragma once

#include "model/records/TUserStatus.h"
#include "server/ApiCommand.h"

namespace velmor {

/// Refreshes the player's status, its copy in the local state, and the push topics.
class GetUserStatusApi : public AuthenticateApiBase<TUserStatus> {
public:
    GetUserStatusApi();
};

}  // namespace velmor
