/*
 * Works out the countdowns of the scratch lottery, judges whether the stored status is still
 * current and keeps the local card count. The countdowns run on the phone's clock, while the check
 * of the stored status uses the server's time, so the two can disagree.
 */
#include "model/records/TScratchStatus.h"

#include "framework/text/Localize.h"
#include "model/RecordFormat.h"
#include "model/ServerTime.h"
#include "platform/core/Clock.h"

namespace velmor {
namespace {

using namespace std::chrono_literals;

std::chrono::seconds TimeUntil(const QDateTime& time) {
    return std::max(std::chrono::seconds(Clock::Now().secsTo(time)), 0s);
}

// Starts from the current time so that the result keeps its local time zone.
QDateTime LocalMidnight(QDate date) {
    QDateTime time = Clock::Now();
    time.setDate(date);
    time.setTime(QTime(0, 0));
    return time;
}

}  // namespace

std::chrono::seconds TScratchStatus::RemainingPlayTimeSec() const {
    return TimeUntil(RecordFormat::LocalTime(expiration_date));
}

std::chrono::seconds TScratchStatus::RemingGetCarPartsTimeSec() {
    const QDate today = Clock::Now().date();
    // Going to the first of the month before adding one avoids short months and carries over the
    // year: 31 December becomes 1 December, then 1 January.
    return TimeUntil(LocalMidnight(QDate(today.year(), today.month(), 1).addMonths(1)));
}

QString TScratchStatus::RemingPlayTimeString() const {
    const auto left = RemainingPlayTimeSec();
    // The minutes are what is left after whole hours: 5430 seconds give 1 and 30.
    return LocalizeFormat("scratch_remaining_playtime", left / 1h, left % 1h / 1min);
}

QString TScratchStatus::RemingGetCarPartsTimeString() {
    const auto left = RemingGetCarPartsTimeSec();
    // Whole units, rounded down: 47 hours show as 1 day, 30 minutes as 0 hours.
    if (left >= 24h) return LocalizeFormat("scratch_remaining_get_carparts_day", left / 24h);
    return LocalizeFormat("scratch_remaining_get_carparts_hour", left / 1h);
}

bool TScratchStatus::ShouldUseChache() {
    const auto status = GetFirst();
    return status && status->expiration_date >= ServerTime::UnixTime();
}

void TScratchStatus::DecrementInternalScratchCount() {
    auto status = GetFirst();
    if (!status) return;
    --status->internalScratchCount;
    // The count was lowered on a local row, so it has to be written back.
    ReplaceById(*status);
}

void TScratchStatus::SetStubData() {
    const QDateTime nextMidnight = LocalMidnight(Clock::Now().date().addDays(1));
    ReplaceAll(TScratchStatus{.possession_scratch_count = 14,
                              .play_count = 2,
                              .car_parts_count = 1,
                              .car_parts_remaining_count = 3,
                              .expiration_date = static_cast<quint32>(nextMidnight.toSecsSinceEpoch()),
                              .last_played_at = 1});
}

}  // namespace velmor
