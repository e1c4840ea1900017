#pragma once

#include <functional>

#include <QDateTime>

class QTimeZone;

/// The app's only sources of time: frame time, which the frame loop advances, and the phone's wall clock.
namespace velmor::Clock {

/// Seconds of frame time since the app started; the same throughout a frame.
double Time();
/// Seconds between the previous frame and this one.
float DeltaTime();
qint64 FrameCount();
void AdvanceFrame(double seconds);

QDateTime UtcNow();
/// The wall clock in the phone's time zone.
QDateTime Now();
QDateTime ToLocal(const QDateTime& time);

/// The date and time that `time` reads in its own zone, in 100-nanosecond ticks since the start of year 1.
qint64 ToTicks(const QDateTime& time);
/// The UTC time of a tick count.
QDateTime FromTicks(qint64 ticks);

/// Replace the system's clock and zone for the rest of this run.
void SetWallClock(std::function<QDateTime()> now);
void SetTimeZone(const QTimeZone& zone);

}  // namespace velmor::Clock
