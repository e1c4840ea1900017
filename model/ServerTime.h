#pragma once

#include <chrono>

#include <QDateTime>

namespace velmor::ServerTime {

/// Sets the server's clock, which then runs on frame time. Every answer does so.
void SetServerTime(qint64 unixTime);
/// The same from a UTC date and time as text, without changing `UnixTime`. A text that is no time is ignored.
void SetServerTime(const QString& dateTime);

bool IsReady();
/// The time of the last answer in Unix seconds, 0 before the first. It stands still between answers.
qint64 UnixTime();
/// The server's running clock; the phone's until the first answer.
QDateTime UtcNow();
/// `UtcNow` in the phone's time zone.
QDateTime Now();

bool IsStarted(const QDateTime& start);
/// Despite its name, true while `end` has NOT been reached.
bool IsEnded(const QDateTime& end);
bool IsInPeriod(const QDateTime& start, const QDateTime& end);

std::chrono::milliseconds GetTimeLeft(const QDateTime& expireDate);
QString GetTimeLeftString(const QDateTime& expireDate);
QString GetElapsedTimeString(const QDateTime& time, int maxDaysShown);

}  // namespace velmor::ServerTime
