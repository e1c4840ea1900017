/*
 * Draws the ranking from `ranks`, first empty and again once both requests of the batch have
 * succeeded.
 */
#include "screens/vote/VoteRankingController.h"

#include "server/Api.h"
#include "server/commands/GetCumulativeVotesApi.h"

namespace velmor {

void VoteRankingController::Start() {
    VoteBallotControllerBase::Start();
    UpdateView();
    Run(Refresh());
}

Routine VoteRankingController::Refresh() {
    const auto keepRanks = [this](const ApiResponse<GetVoteRankListData>& response) { ranks = response.data.Ranks(); };
    const auto last =
        co_await Api::CallWithLoading(GetVoteRankListApi{}.Then({this, keepRanks}), GetCumulativeVotesApi{});
    // A batch stops at its first failure, so checking the last response covers both requests.
    if (ValidateApiResponse(last)) UpdateView();
}

void VoteRankingController::UpdateView() {
    rows.Clear();
    int rank = 0;
    for (int i = 0; i < std::ssize(ranks); ++i) {
        // Only neighbours are compared, so equal votes must be adjacent. With 50, 30, 30, 10,
        // index 2 keeps place 2 and index 3 takes place 4.
        if (i == 0 || ranks[i].votes_number != ranks[i - 1].votes_number) rank = i + 1;
        rows.Add().Initialize(rank, ranks[i], {this, &VoteRankingController::ShowCandidate});
    }
    noDataText.SetActive(ranks.empty());
    specialThanks.SetActive(!ranks.empty());
}

}  // namespace velmor
