#pragma once

#include "model/records/TVote.h"
#include "server/ApiCommand.h"

namespace velmor {

/// Refreshes the vote and the votes that the player holds.
class GetVoteApi : public AuthenticateApiBase<TVote> {
public:
    GetVoteApi() : AuthenticateApiBase("GetVote") {
        OnData([](const TVote& row) { TVote::ReplaceAll(row); });
    }
};

}  // namespace velmor
