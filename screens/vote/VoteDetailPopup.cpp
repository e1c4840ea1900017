/*
 * Shows a candidate with its description, picture and cumulative votes, and leads on to the
 * confirm pop-up. The count comes from the stored table, not from a request, so callers refresh
 * that table beforehand.
 */
#include "screens/vote/VoteDetailPopup.h"

#include "model/records/TVote.h"
#include "model/records/TVoteCandidate.h"
#include "platform/core/Log.h"
#include "screens/vote/VoteConfirmPopup.h"

namespace velmor {

void VoteDetailPopup::Initialize(quint64 id, const MVote& candidate, Callback<int> callback) {
    voteId = id;
    vote = candidate;
    voteCompleteCallback = std::move(callback);

    const int candidateId = static_cast<int>(vote.id);
    const int cumulative = FieldOr(TVoteCandidate::FindByCandidateId(candidateId), &TVoteCandidate::number);
    condidateNameText.SetText(vote.name);
    voteNumberText.SetText(QString::number(cumulative));
    detailText.SetText(vote.description);
    voteButton.SetInteractable(IsValidVote());
    image.Load(ResourceManager::LoadVoteCandidateImage(MVote::ImageName(candidateId)));
}

// Voting needs a stored vote that is in session and at least one vote in hand. A vote in session
// with 0 votes held logs the number and leaves the button disabled.
bool VoteDetailPopup::IsValidVote() const {
    const auto event = TVote::FindById(voteId);
    if (!event) return false;
    if (event->Status() != ExpirationType::InSession) {
        Log::Info("vote error. vote status: {0}", static_cast<int>(event->Status()));
        return false;
    }
    if (event->PossessionVotingNumber() <= 0) {
        Log::Info("vote error. possession number: {0}", event->PossessionVotingNumber());
        return false;
    }
    return true;
}

void VoteDetailPopup::VoteConfirmButtonHandler() {
    auto& confirmPopup = VoteConfirmPopup::Instance();
    // The callback is copied rather than moved, so this pop-up can pass it on again for another
    // vote.
    confirmPopup.Initialize(voteId, vote, voteCompleteCallback);
    confirmPopup.Show();
}

}  // namespace velmor
