#pragma once

#include <initializer_list>

#include <QDateTime>

namespace velmor::RecordFormat {

/// The address of a picture scaled to `width`: as it is for -1, and empty when there is no picture.
QString ImageUrl(const QString& url, int width);
constexpr int BannerWidth = 712;

/// Unix seconds in the phone's time zone.
QDateTime LocalTime(qint64 unixTime);
/// The phone's clock in Unix seconds.
qint64 PhoneUnixTime();

/// The date pattern of the current language.
QString DatePattern();
/// The same followed by the time of day.
QString SchedulePattern();
QString ScheduleTime(qint64 unixTime);
/// When a ranking was calculated; empty for 0.
QString CalculatedAt(qint64 unixTime);
/// How long ago somebody played; "unplayed" for 0.
QString LastPlayedAt(quint32 unixTime);

/// The text of the key at `index`; empty for an index outside the list, as a newer server may send.
QString LocalizeNth(int index, std::initializer_list<const char*> keys);

}  // namespace velmor::RecordFormat
