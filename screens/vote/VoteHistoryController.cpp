/*
 * Loads the vote history page by page and appends each page to the rows. `oldestVoteHistoryId` is
 * the cursor: it starts at 0 and moves to the oldest entry received, so the next request continues
 * from there.
 */
#include "screens/vote/VoteHistoryController.h"

#include "model/records/TVote.h"
#include "server/Api.h"

namespace velmor {

void VoteHistoryController::Start() {
    VelmorSceneControllerBase::Start();
    voteNumberText.SetText(QString::number(TVote::StoredVotesHeld()));
    Run(RequestPage());
}

Routine VoteHistoryController::RequestPage() {
    const auto response = co_await Api::CallWithLoading(GetVoteHistoryApi{oldestVoteHistoryId});
    if (ValidateApiResponse(response) && response.HasData()) AddPage(response.data);
    noDataText.SetActive(rows.Empty());
    // `pageIndex` is 0 for the first page and grows with each press. At 9 the button can still
    // show; the press that makes it 10 loads the last page.
    showMore.SetActive(response.data.have_older_history && pageIndex < ShowMoreViewMax && !rows.Empty());
}

void VoteHistoryController::AddPage(const GetVoteHistoryData& page) {
    voteNumberText.SetText(QString::number(page.possession_voting_number));
    yourTotalVotes.SetText(QString::number(page.total_number_votes));

    const auto oldest = page.OldestVoteHistory();
    // An empty page updates the totals but leaves the cursor and rows alone.
    if (!oldest) return;
    oldestVoteHistoryId = oldest->id;
    Log::Info("pageIndex: {0}, newTimelineCount: {1}, haveOlder: {2}", pageIndex, page.vote_histories.Count(),
              page.have_older_history);
    for (const VoteHistoryData& entry : page.VoteHistory()) rows.Add().Initialize(entry);
}

void VoteHistoryController::ShowMoreButtonHandler() {
    ++pageIndex;
    Run(RequestPage());
}

}  // namespace velmor
