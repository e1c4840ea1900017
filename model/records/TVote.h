#pragma once

#include "model/RecordFormat.h"
#include "model/store/DatabaseModel.h"
#include "platform/graphics/Color.h"

namespace velmor {

/// The phases of a vote.
enum class ExpirationType { InSession, Aggregating, FinalDetermination, BeforeSession };

/// The current vote and the player's part in it; one row.
struct TVote : DatabaseModel<TVote> {
    quint32 expiration_start_at = 0;
    quint32 expiration_close_at = 0;
    ExpirationType status = ExpirationType::InSession;
    QString img_url;
    QString official_site_url;
    int possession_voting_number = 0;
    bool have_todays_voting = false;
    QString how_to_use;

    VELMOR_FIELDS(id, expiration_start_at, expiration_close_at, status, img_url, official_site_url,
                  possession_voting_number, have_todays_voting, how_to_use)

    /// What the stored vote gives for `PossessionVotingNumber`; 0 without one.
    static int StoredVotesHeld() { return GetFirst().value_or(TVote{}).PossessionVotingNumber(); }
    /// Takes votes that have been cast off the stored vote.
    static void SpendVotes(quint64 voteId, int votesNumber);

    ExpirationType Status() const { return status; }
    QString StatusString() const;
    static Color VoteStatusColor(ExpirationType type);

    /// The votes held, capped for display.
    int PossessionVotingNumber() const;
    /// The same after casting `votesNumber` of them; never negative.
    int AfterVoteNumber(int votesNumber) const;

    QString ImageUrl() const { return RecordFormat::ImageUrl(img_url, RecordFormat::BannerWidth); }
};

}  // namespace velmor
