#pragma once

#include <QDateTime>

namespace velmor {

/// A moment as the pages about one car or picture write it.
inline QString FormatDetailTime(const QDateTime& time) {
    return time.toString("yyyy / MM / dd   HH : mm");
}

}  // namespace velmor
