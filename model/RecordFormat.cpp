/*
 * Prepares the image addresses, times and texts that go with records. Most time texts convert Unix
 * seconds through LocalTime first, and localized texts decide how the parts of a date are
 * arranged.
 */
#include "model/RecordFormat.h"

#include "framework/text/Localize.h"
#include "framework/util/DateTimeUtil.h"
#include "framework/util/VelmorUtil.h"
#include "platform/core/Clock.h"

namespace velmor::RecordFormat {

QString ImageUrl(const QString& url, int width) {
    // A width of -1 asks for the address unchanged. Otherwise "a.png" with 200 becomes
    // "a.png?w=200".
    if (url.isEmpty() || width == -1) return url;
    return url + "?w=" + QString::number(width);
}

QDateTime LocalTime(qint64 unixTime) {
    return Clock::ToLocal(DateTimeUtil::FromUnixTime(unixTime));
}

qint64 PhoneUnixTime() {
    return DateTimeUtil::ToUnixTime(Clock::UtcNow());
}

QString DatePattern() {
    // The arguments are pattern letters, so the result is itself a pattern: a text of
    // "{0}/{1}/{2}" would give "yyyy/MM/dd", ready for QDateTime::toString.
    return LocalizeFormat("ranking_date", "yyyy", "MM", "dd");
}

QString SchedulePattern() {
    return DatePattern() + " HH:mm";
}

QString ScheduleTime(qint64 unixTime) {
    return LocalTime(unixTime).toString(SchedulePattern());
}

QString CalculatedAt(qint64 unixTime) {
    // Zero stands for no time and gives an empty text instead of a date in 1970.
    if (unixTime == 0) return {};
    // Filled with the values, as the letters of the text's own words would be taken for parts of a pattern.
    const QDateTime time = LocalTime(unixTime);
    return LocalizeFormat("ranking_calculated_date", time.toString("yyyy"), time.toString("MM"), time.toString("dd"),
                          time.toString("HH"), time.toString("mm"));
}

QString LastPlayedAt(quint32 unixTime) {
    return unixTime == 0 ? Localize("unplayed") : VelmorUtil::FormatlastPlayedAtString(unixTime);
}

QString LocalizeNth(int index, std::initializer_list<const char*> keys) {
    // An index outside the keys, negative ones included, gives an empty string without a lookup.
    return index >= 0 && index < std::ssize(keys) ? Localize(keys.begin()[index]) : QString();
}

}  // namespace velmor::RecordFormat
