/*
 * Fetches the candidates with their votes and replaces the stored rows by the answer's list in one
 * call, without adding the new counts to the old ones.
 */
#pragma once

#include "model/records/TVoteCandidate.h"
#include "server/ApiCommand.h"

namespace velmor {

struct GetCumulativeVoteData {
    OptionalList<TVoteCandidate> cumulative_votes;
    VELMOR_FIELDS(cumulative_votes)
};

/// Refreshes the votes cast for each candidate.
class GetCumulativeVotesApi : public AuthenticateApiBase<GetCumulativeVoteData> {
public:
    GetCumulativeVotesApi() : AuthenticateApiBase("GetCumulativeVotes") {
        OnData([](const GetCumulativeVoteData& data) { TVoteCandidate::ReplaceAll(data.cumulative_votes); });
    }
};

}  // namespace velmor
