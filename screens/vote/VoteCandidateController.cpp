#include "screens/vote/VoteCandidateController.h"

#include "server/Api.h"
#include "server/commands/GetCumulativeVotesApi.h"

namespace velmor {

void VoteCandidateController::Start() {
    VoteBallotControllerBase::Start();
    for (const CategoryFilter& category : MVote::CategoryFilterVotes())
        acoordionViews.Add().Initialize(category, {this, &VoteCandidateController::ShowCandidate});
    Run(RefreshCumulativeVotes());
}

// Only the detail pop-up shows them, and it reads the stored table, so the list needs no redrawing.
Routine VoteCandidateController::RefreshCumulativeVotes() {
    ValidateApiResponse(co_await Api::CallWithLoading(GetCumulativeVotesApi{}));
}

}  // namespace velmor
