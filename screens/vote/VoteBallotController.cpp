/*
 * Shows the votes held and opens the detail pop-up for a chosen candidate. The pop-up reports a
 * finished vote to OnVoteComplete.
 */
#include "screens/vote/VoteBallotController.h"

#include "model/records/TVote.h"
#include "server/Api.h"
#include "server/commands/GetCumulativeVotesApi.h"

namespace velmor {

void VoteBallotControllerBase::Start() {
    VelmorSceneControllerBase::Start();
    ShowVotesHeld();
}

void VoteBallotControllerBase::ShowCandidate(const MVote& candidate) {
    detailPopup->Show();
    detailPopup->Initialize(GetData<quint64>(VoteIdKey), candidate, {this, &VoteBallotControllerBase::OnVoteComplete});
}

void VoteBallotControllerBase::ShowVotesHeld() {
    voteNumberText.SetText(QString::number(TVote::StoredVotesHeld()));
}

void VoteBallotControllerBase::OnVoteComplete() {
    ShowVotesHeld();
    // Not awaited: the detail pop-up reads the cumulative votes when it is next initialized.
    Api::Call(GetCumulativeVotesApi{});
}

}  // namespace velmor
