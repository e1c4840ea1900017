#include "server/commands/GetVoteRankListApi.h"

#include "model/master/MVote.h"
#include "model/store/ListQueries.h"

namespace velmor {

std::vector<VoteRankData> GetVoteRankListData::Ranks() const {
    auto rows = OrderByDescending(OrderBy(ranks, &VoteRankData::candidate_id), &VoteRankData::votes_number);
    for (const auto& candidate : OrderBy(MVote::GetAll(), &MVote::id)) {
        const int id = static_cast<int>(candidate.id);
        if (std::ranges::find(rows, id, &VoteRankData::candidate_id) == rows.end())
            rows.push_back({.name = candidate.name, .candidate_id = id});
    }
    return rows;
}

}  // namespace velmor
