#pragma once

#include "server/ApiCommand.h"

namespace velmor {

struct VoteRankData {
    int rank = 0;
    QString name;
    int candidate_id = 0;
    int image_url = 0;
    int votes_number = 0;
    VELMOR_FIELDS(rank, name, candidate_id, image_url, votes_number)
};

struct GetVoteRankListData {
    OptionalList<VoteRankData> ranks;
    VELMOR_FIELDS(ranks)

    /// Every candidate, the most votes first and those without any last.
    std::vector<VoteRankData> Ranks() const;
};

/// Reads the ranking of the candidates.
class GetVoteRankListApi : public AuthenticateApiBase<GetVoteRankListData> {
public:
    GetVoteRankListApi() : AuthenticateApiBase("GetVoteRankList") {}
};

}  // namespace velmor
