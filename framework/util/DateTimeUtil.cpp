/*
 * Converts between Unix seconds, calendar dates and text. `FromUnixTime` holds its results to the
 * years 1 to 9999, and `Parse` answers unreadable text with the lowest of them.
 */
#include "framework/util/DateTimeUtil.h"

#include "platform/core/Clock.h"
#include "platform/core/Log.h"

namespace velmor {
namespace {

constexpr qint64 FirstSecondOfYear1 = -62'135'596'800;
constexpr qint64 LastSecondOfYear9999 = 253'402'300'799;
constexpr int DaysInWeek = 7;

}  // namespace

QDateTime DateTimeUtil::UnixEpoch() {
    return FromUnixTime(0);
}

qint64 DateTimeUtil::ToUnixTime(const QDateTime& time) {
    // Integer division drops the fraction, so -1500 milliseconds give -1.
    return time.toMSecsSinceEpoch() / 1000;
}

QDateTime DateTimeUtil::FromUnixTime(qint64 seconds) {
    return QDateTime::fromSecsSinceEpoch(std::clamp(seconds, FirstSecondOfYear1, LastSecondOfYear9999), Qt::UTC);
}

int DateTimeUtil::GetNumberOfWeek(QDate date) {
    // Qt numbers Monday 1 to Sunday 7; the remainder turns Sunday into 0, the first column.
    const int firstWeekday = QDate(date.year(), date.month(), 1).dayOfWeek() % DaysInWeek;
    // In a month that starts on a Friday (5), the 2nd gives 6 / 7 + 1 = 1 and the 3rd gives 7 / 7
    // + 1 = 2.
    return (firstWeekday + date.day() - 1) / DaysInWeek + 1;
}

int DateTimeUtil::GetNumberOfWeek(int year, int month) {
    // The row of the month's last day is also the number of rows.
    return GetNumberOfWeek(QDate(year, month, 1).addMonths(1).addDays(-1));
}

QString DateTimeUtil::GetDateKey(QDate date) {
    return Format("{0}/{1}", date.year(), date.dayOfYear());
}

QString DateTimeUtil::GetCurrentDateKey() {
    return GetDateKey(Clock::Now().date());
}

QDateTime DateTimeUtil::Parse(const QString& text) {
    QDateTime time = QDateTime::fromString(text.trimmed().replace('/', '-'), Qt::ISODate);
    if (!time.isValid()) {
        Log::Warning("The text is not a date and time");
        Log::Warning("{0}", text);
        return FromUnixTime(FirstSecondOfYear1);
    }
    // Keeps the clock time as written and fixes the offset from UTC to it.
    if (time.timeSpec() == Qt::LocalTime) time.setOffsetFromUtc(Clock::ToLocal(time).offsetFromUtc());
    return time;
}

}  // namespace velmor
