/*
 * Picks the running mile event by comparing server time with each event's period.
 */
#include "model/master/MCompensation.h"

#include "model/RecordFormat.h"
#include "model/ServerTime.h"
#include "platform/core/Log.h"

namespace velmor {

std::optional<MCompensation> MCompensation::GetCurrentEvent() {
    const auto text = [](qint64 time) { return RecordFormat::LocalTime(time).toString("yyyy/MM/dd HH:mm"); };
    const qint64 now = ServerTime::UnixTime();

    // The sorted order is written back through the reference, so the stored rows are reordered
    // too.
    auto& events = Rows();
    events = OrderBy(events, &MCompensation::start_time);
    for (const MCompensation& event : events) {
        Log::Info("時間:{0} start:{1} - end:{2}", text(now), text(event.start_time), text(event.end_time));
        // Both ends are exclusive: a period of 100 to 200 matches 101 to 199.
        if (event.start_time < now && now < event.end_time) return event;
    }
    return std::nullopt;
}

}  // namespace velmor
