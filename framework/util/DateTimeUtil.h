#pragma once

#include <QDateTime>

namespace velmor {

namespace DateTimeUtil {

QDateTime UnixEpoch();
/// Whole seconds since the epoch, cut toward zero.
qint64 ToUnixTime(const QDateTime& time);
/// A UTC time; `Clock::ToLocal` makes it one to show. Seconds beyond the years 1 to 9999 give the nearest of those.
QDateTime FromUnixTime(qint64 seconds);

/// The row of a date in its month's calendar, from 1, with weeks starting on Sunday.
int GetNumberOfWeek(QDate date);
/// How many rows that month's calendar has.
int GetNumberOfWeek(int year, int month);

/// The year, "/" and the day of the year.
QString GetDateKey(QDate date);
QString GetCurrentDateKey();

/// Reads a date with or without a time, year first, in the phone's zone unless it names one. Anything else is logged
/// and gives the start of year 1.
QDateTime Parse(const QString& text);

}  // namespace DateTimeUtil

}  // namespace velmor
