/*
 * Formats times for display, leaving out the year when it is the current one.
 */
#include "framework/util/DateTimeExtension.h"

#include "platform/core/Clock.h"

namespace velmor::DateTimeExtension {

bool IsCurrentYear(const QDateTime& time) {
    // Both sides are read in UTC: 03:00 on 1 January 2024 at +09:00 counts as 2023.
    return time.toUTC().date().year() == Clock::UtcNow().date().year();
}

QString ToPrettyDateString(const QDateTime& time) {
    return time.toString(IsCurrentYear(time) ? "MM/dd" : "yyyy/MM/dd");
}

QString ToPrettyDateTimeString(const QDateTime& time) {
    return time.toString(IsCurrentYear(time) ? "MM/dd HH:mm:ss" : "yyyy/MM/dd HH:mm:ss");
}

}  // namespace velmor::DateTimeExtension
