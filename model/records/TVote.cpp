/*
 * Keeps the player's count of votes and turns it and the phase of the vote into what is displayed.
 * The stored count is not capped; the cap applies only to the numbers returned for display.
 */
#include "model/records/TVote.h"

#include "framework/config/VelmorConfig.h"

namespace velmor {
namespace {

constexpr int MaxVotesShown = VelmorConfig::MaxNumberOfPossessionVotesOnDisplay;

}  // namespace

void TVote::SpendVotes(quint64 voteId, int votesNumber) {
    auto vote = FindById(voteId);
    if (!vote) return;
    // Stops at 0: with 5 held, casting 3 leaves 5 - 3 = 2, and casting 8 leaves 8 - 8 = 0.
    vote->possession_voting_number = std::max(vote->possession_voting_number, votesNumber) - votesNumber;
    ReplaceById(*vote);
}

QString TVote::StatusString() const {
    // The phase is the index into this list, so the keys must keep the order of `ExpirationType`.
    return RecordFormat::LocalizeNth(
        static_cast<int>(status), {"vote_expiration_type_insession", "vote_expiration_type_aggregating",
                                   "vote_expiration_type_final_determination", "vote_expiration_type_before_session"});
}

Color TVote::VoteStatusColor(ExpirationType type) {
    switch (type) {
        case ExpirationType::InSession: return Color::Rgb(253, 178, 0);
        case ExpirationType::Aggregating: return Color::Rgb(137, 234, 19);
        // Grey for both `FinalDetermination` and `BeforeSession`.
        default: return Color::Rgb(128, 128, 128);
    }
}

int TVote::PossessionVotingNumber() const {
    return std::min(possession_voting_number, MaxVotesShown);
}

int TVote::AfterVoteNumber(int votesNumber) const {
    // Subtracts from the uncapped count, in 64 bits so that the difference cannot overflow.
    return static_cast<int>(std::clamp<qint64>(qint64{possession_voting_number} - votesNumber, 0, MaxVotesShown));
}

}  // namespace velmor
