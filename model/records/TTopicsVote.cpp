/*
 * Finds the banner whose period is running and stores its read mark.
 */
#include "model/records/TTopicsVote.h"

#include "model/ServerTime.h"

namespace velmor {

std::optional<TTopicsVote> TTopicsVote::GetTopicsVote() {
    return FirstWhere(GetAll(), &TTopicsVote::IsValidTopicsVote);
}

bool TTopicsVote::IsStartedVote() const {
    return start_at != 0 && ServerTime::IsStarted(RecordFormat::LocalTime(start_at));
}

// The end moment itself already counts as ended, and so does an `end_at` of 0.
bool TTopicsVote::IsEndedVote() const {
    return end_at == 0 || ServerTime::UtcNow() >= RecordFormat::LocalTime(end_at);
}

void TTopicsVote::Read() {
    isAlreadyRead = true;
    ReplaceById(*this);
}

}  // namespace velmor
