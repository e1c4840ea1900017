#include "server/commands/GetVoteHistoryApi.h"

#include "model/RecordFormat.h"
#include "model/store/ListQueries.h"

namespace velmor {

QString VoteHistoryData::LocalDateTime() const {
    return RecordFormat::LocalTime(date).toString("yyyy/MM/dd HH:mm");
}

std::vector<VoteHistoryData> GetVoteHistoryData::VoteHistory() const {
    return OrderByDescending(vote_histories, &VoteHistoryData::date);
}

std::optional<VoteHistoryData> GetVoteHistoryData::OldestVoteHistory() const {
    if (vote_histories.empty()) return std::nullopt;
    return VoteHistory().back();
}

}  // namespace velmor
