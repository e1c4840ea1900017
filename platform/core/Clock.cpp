/*
 * Keeps frame time, which moves only through AdvanceFrame, apart from the wall clock, which is
 * read on each call. Both live in one app-wide State, so ResetAppWide also drops a replaced clock
 * or zone.
 */
#include "platform/core/Clock.h"

#include <QTimeZone>

#include "platform/core/AppWide.h"

namespace velmor::Clock {
namespace {

constexpr qint64 TicksPerMillisecond = 10'000;
constexpr qint64 MillisecondsBeforeUnixEpoch = 62'135'596'800'000;

// An empty `wallClock` and an invalid `zone`, the defaults, stand for the system's own.
struct State {
    double time = 0;
    float deltaTime = 0;
    qint64 frameCount = 0;
    std::function<QDateTime()> wallClock;
    QTimeZone zone;
};

}  // namespace

double Time() {
    return AppWide<State>().time;
}

float DeltaTime() {
    return AppWide<State>().deltaTime;
}

qint64 FrameCount() {
    return AppWide<State>().frameCount;
}

void AdvanceFrame(double seconds) {
    auto& state = AppWide<State>();
    state.time += seconds;
    state.deltaTime = static_cast<float>(seconds);
    ++state.frameCount;
}

QDateTime UtcNow() {
    const auto& wallClock = AppWide<State>().wallClock;
    return wallClock ? wallClock().toUTC() : QDateTime::currentDateTimeUtc();
}

QDateTime Now() {
    return ToLocal(UtcNow());
}

QDateTime ToLocal(const QDateTime& time) {
    const auto& zone = AppWide<State>().zone;
    return zone.isValid() ? time.toTimeZone(zone) : time.toLocalTime();
}

qint64 ToTicks(const QDateTime& time) {
    // Adding the offset turns the instant into the local reading: midnight on 1 January 1970 at
    // UTC+1 is -3,600,000 + 3,600,000 = 0.
    const qint64 milliseconds = time.toMSecsSinceEpoch() + time.offsetFromUtc() * qint64{1000};
    return (milliseconds + MillisecondsBeforeUnixEpoch) * TicksPerMillisecond;
}

QDateTime FromTicks(qint64 ticks) {
    // The offset is not in the ticks, so a local reading comes back labelled UTC. Parts of a
    // millisecond are dropped: 15,000 ticks give 1 ms.
    return QDateTime::fromMSecsSinceEpoch(ticks / TicksPerMillisecond - MillisecondsBeforeUnixEpoch, Qt::UTC);
}

void SetWallClock(std::function<QDateTime()> now) {
    AppWide<State>().wallClock = std::move(now);
}

void SetTimeZone(const QTimeZone& zone) {
    AppWide<State>().zone = zone;
}

}  // namespace velmor::Clock
