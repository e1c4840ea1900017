#pragma once

#include "server/ApiCommand.h"

namespace velmor {

enum class VoteType { Todays, Play };

struct VoteHistoryData {
    int id = 0;
    VoteType type = VoteType::Todays;
    int number = 0;
    int date = 0;
    VELMOR_FIELDS(id, type, number, date)

    QString LocalDateTime() const;
};

struct GetVoteHistoryData {
    OptionalList<VoteHistoryData> vote_histories;
    int total_number_votes = 0;
    bool have_older_history = false;
    int possession_voting_number = 0;
    VELMOR_FIELDS(vote_histories, total_number_votes, have_older_history, possession_voting_number)

    /// The newest first.
    std::vector<VoteHistoryData> VoteHistory() const;
    /// Where the next page begins.
    std::optional<VoteHistoryData> OldestVoteHistory() const;
};

/// Reads the page of the vote history that is older than an entry; the newest page for an id of 0 or less.
class GetVoteHistoryApi : public AuthenticateApiBase<GetVoteHistoryData> {
public:
    explicit GetVoteHistoryApi(int oldestId = 0) : AuthenticateApiBase("GetVoteHistory") {
        if (oldestId > 0) Parameter("id", oldestId);
    }
};

}  // namespace velmor
