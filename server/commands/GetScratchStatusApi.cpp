/*
 * Works out how the number of held cards changed since the last answer, then stores the status and
 * remembers the new number.
 */
#include "server/commands/GetScratchStatusApi.h"

#include "model/ServerTime.h"
#include "model/UserBasic.h"
#include "platform/core/Log.h"

namespace velmor {
namespace {

void Store(TScratchStatus& status) {
    // Must be read before the count is overwritten below. From 3 to 5 cards gives 2, from 5 to 2
    // gives -3.
    const int previous = UserBasic::ScratchCardPossessionCount();
    const int held = status.possession_scratch_count;
    // Subtracting in 64 bits keeps the difference itself from overflowing an int.
    status.new_scratch_count = static_cast<int>(qint64{held} - previous);
    status.internalScratchCount = held;
    Log::Info("Get Scratch StatusApi {0}, ( {1} → {2} )", status.new_scratch_count, previous, held);

    TScratchStatus::ReplaceAll(status);
    TScratchStatus::SetTimestamp(ServerTime::UnixTime());
    UserBasic::SetLastPlayedAt(status.last_played_at);
    UserBasic::SetScratchCardPossessionCount(held);
}

}  // namespace

GetScratchStatusApi::GetScratchStatusApi() : AuthenticateApiBase("GetScratchStatus") {
    OnData(Store);
}

}  // namespace velmor
