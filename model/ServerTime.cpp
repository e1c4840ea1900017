/*
 * Keeps an estimate of the server's time between answers. Each `SetServerTime` stores the reported
 * time beside the frame time of that moment, and `UtcNow` adds the frame time that has passed
 * since. The start, end and time-left questions all build on `UtcNow`, so they go by the phone's
 * clock until the first answer. One app-wide `ServerClock` carries this state.
 */
#include "model/ServerTime.h"

#include "framework/text/Localize.h"
#include "framework/util/DateTimeUtil.h"
#include "platform/core/AppWide.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"

namespace velmor {
namespace {

using namespace std::chrono;

struct ServerClock {
    void Set(const QDateTime& time) {
        latestServerTime = time;
        // Taken together with the server time, because `UtcNow` counts from this moment.
        lastTime = Clock::Time();
        Log::Info("Server Time: {0}", time.toString(Qt::ISODate));
    }

    qint64 unixTime = 0;
    /// Invalid until the first answer.
    QDateTime latestServerTime;
    /// The frame time at which that was set.
    double lastTime = 0;
};

template <class Unit>
qint64 Whole(milliseconds span) {
    return duration_cast<Unit>(span).count();
}

}  // namespace

void ServerTime::SetServerTime(qint64 unixTime) {
    AppWide<ServerClock>().unixTime = unixTime;
    AppWide<ServerClock>().Set(DateTimeUtil::FromUnixTime(unixTime));
}

void ServerTime::SetServerTime(const QString& dateTime) {
    QDateTime time = QDateTime::fromString(QString(dateTime).replace('/', '-'), Qt::ISODate);
    if (!time.isValid()) return Log::Warning("Server Time is not a date and time: {0}", dateTime);
    // A text without a zone is parsed as local, so it is relabelled as UTC with its digits kept:
    // 12:00 stays 12:00. One with an offset is converted below, so 12:00+09:00 becomes 03:00 UTC.
    if (time.timeSpec() == Qt::LocalTime) time.setTimeSpec(Qt::UTC);
    AppWide<ServerClock>().Set(time.toUTC());
}

bool ServerTime::IsReady() {
    return AppWide<ServerClock>().latestServerTime.isValid();
}

qint64 ServerTime::UnixTime() {
    return AppWide<ServerClock>().unixTime;
}

QDateTime ServerTime::UtcNow() {
    if (!IsReady()) return Clock::UtcNow();
    const ServerClock& clock = AppWide<ServerClock>();
    // Frame time is in seconds: set at 100.0 and asked at 102.5, this adds 2500 ms.
    return clock.latestServerTime.addMSecs(qRound64((Clock::Time() - clock.lastTime) * 1000));
}

QDateTime ServerTime::Now() {
    return Clock::ToLocal(UtcNow());
}

bool ServerTime::IsStarted(const QDateTime& start) {
    return UtcNow() >= start;
}

bool ServerTime::IsEnded(const QDateTime& end) {
    return UtcNow() < end;
}

bool ServerTime::IsInPeriod(const QDateTime& start, const QDateTime& end) {
    // The period includes `start` and excludes `end`.
    return IsStarted(start) && IsEnded(end);
}

std::chrono::milliseconds ServerTime::GetTimeLeft(const QDateTime& expireDate) {
    // Negative once `expireDate` has passed.
    return milliseconds(UtcNow().msecsTo(expireDate));
}

QString ServerTime::GetTimeLeftString(const QDateTime& expireDate) {
    const milliseconds left = GetTimeLeft(expireDate);
    const qint64 hoursPart = Whole<hours>(left % days(1));
    if (left >= days(2)) return LocalizeFormat("datetime", Whole<days>(left), hoursPart);
    // Here the hours are not split into days: 47 hours left gives 47, while 50 hours gives 2 days
    // and 2 hours above.
    if (hoursPart > 0) return LocalizeFormat("hours", Whole<hours>(left));
    if (Whole<minutes>(left % hours(1)) > 0) return LocalizeFormat("minutes", Whole<minutes>(left));
    return LocalizeFormat("seconds", Whole<seconds>(left));
}

QString ServerTime::GetElapsedTimeString(const QDateTime& time, int maxDaysShown) {
    const milliseconds elapsed = -GetTimeLeft(time);
    if (elapsed >= days(2)) {
        // With a limit of 30, 30 days are shown as they are and 31 as over 30.
        if (Whole<days>(elapsed) > maxDaysShown) return LocalizeFormat("elapsed_days_over", maxDaysShown);
        return LocalizeFormat("elapsed_days", Whole<days>(elapsed));
    }
    if (elapsed >= hours(1)) return LocalizeFormat("elapsed_hours", Whole<hours>(elapsed));
    if (elapsed >= minutes(1)) return LocalizeFormat("elapsed_minutes", Whole<minutes>(elapsed));
    return LocalizeFormat("elapsed_seconds", Whole<seconds>(elapsed));
}

}  // namespace velmor
