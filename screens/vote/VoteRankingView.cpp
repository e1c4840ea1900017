/*
 * Fills a ranking row from a vote record and the matching master candidate, and passes that
 * candidate on when the row is selected.
 */
#include "screens/vote/VoteRankingView.h"

#include "framework/config/VelmorConfig.h"
#include "framework/text/Localize.h"

namespace velmor {

namespace {

/// A candidate that is newer than the shipped master has only what its record says.
MVote CandidateOf(const VoteRankData& record) {
    if (const auto known = MVote::FindById(record.candidate_id)) return *known;
    // The id is enough for the detail pop-up to find the votes and the picture; the description
    // keeps its default.
    MVote candidate;
    candidate.id = record.candidate_id;
    candidate.name = record.name;
    return candidate;
}

}  // namespace

void VoteRankingView::Initialize(int rank, const VoteRankData& record, Callback<const MVote&> selected) {
    SetRanking(rank, QString::number(rank));

    const MVote candidate = CandidateOf(record);
    candidateName.SetText(candidate.name);
    numberText.SetText(LocalizeFormat("number_of_vote", record.votes_number));
    logoImage.Load(ResourceManager::LoadVoteCandidateImage(MVote::ImageName(record.candidate_id),
                                                           VelmorConfig::VoteThumbnailWidthSize));
    // Captures copies, because `record` and the local candidate are gone by the time of a tap.
    Selected = {this, [selected, candidate] { selected(candidate); }};
}

}  // namespace velmor
