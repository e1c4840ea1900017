#pragma once

#include <QDateTime>

namespace velmor::DateTimeExtension {

/// Compares the years in UTC.
bool IsCurrentYear(const QDateTime& time);
/// "MM/dd" and "MM/dd HH:mm:ss" as `time` reads in its own zone, with the year in front when it is not the current
/// one.
QString ToPrettyDateString(const QDateTime& time);
QString ToPrettyDateTimeString(const QDateTime& time);

}  // namespace velmor::DateTimeExtension
