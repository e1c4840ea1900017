#pragma once

#include "server/ApiCommand.h"

namespace velmor {

struct VoteData {};

/// Casts votes for a candidate.
class VoteApi : public UpdateApiBase<VoteData> {
public:
    VoteApi(ApiId voteId, ApiId candidateId, int number) : UpdateApiBase("Vote") {
        Parameter("id", voteId);
        Parameter("candidate_id", candidateId);
        Parameter("number", number);
    }
};

}  // namespace velmor
