/*
 * Previews the votes left for the picked number and casts that many. A successful vote lowers the
 * stored votes, reports to the caller and closes the pop-up after an alert; a failed one leaves it
 * open.
 */
#include "screens/vote/VoteConfirmPopup.h"

#include "framework/popup/TextPopup.h"
#include "framework/text/Localize.h"
#include "model/records/TVote.h"
#include "screens/shell/ResponseChecks.h"
#include "server/Api.h"
#include "server/commands/VoteApi.h"

namespace velmor {

void VoteConfirmPopup::Initialize(quint64 id, const MVote& candidate, Callback<int> callback) {
    voteId = id;
    vote = candidate;
    voteCompleteCallback = std::move(callback);

    const int held = TVote::FindById(voteId).value_or(TVote{}).PossessionVotingNumber();
    candidateName.SetText(vote.name);
    beforeNumberText.SetText(QString::number(held));
    // The picker reports row 0 at once, so SelectRow runs here and needs `voteId` set. Row 0 gives
    // a count of 1, row 4 a count of 5.
    picker->Initialize(held, {this, &VoteConfirmPopup::SelectRow});
}

void VoteConfirmPopup::SelectRow(int index) {
    selectedCount = index + 1;
    afterNumberText.SetText(QString::number(TVote::FindById(voteId).value_or(TVote{}).AfterVoteNumber(selectedCount)));
}

void VoteConfirmPopup::VoteButtonHandler() {
    // A running vote, its closing alert included, blocks a second press from spending votes twice.
    if (voteId == 0 || voting.IsRunning()) return;
    picker->Stop();
    voting = Run(CastVotes(selectedCount));
}

Routine VoteConfirmPopup::CastVotes(int count) {
    if (!ValidateApiResponse(co_await Api::CallWithLoading(VoteApi{voteId, vote.id, count}))) co_return;

    // Comes before the callback, which reads the stored votes again.
    TVote::SpendVotes(voteId, count);
    voteCompleteCallback(count);
    co_await TextPopup::Alert(Localize("vote_pupup_complete_message"), Localize("vote_pupup_complete_title"));
    Close();
}

}  // namespace velmor
