#pragma once

#include <QDateTime>

#include "platform/core/Format.h"

namespace velmor {

/// A moment as the pages about one car or picture write it.
inline QString FormatDetailTime(const QDateTime& time) {
    return time.toString("yyyy / MM / dd   HH : mm");
}

/// A count with thousands separators.
inline QString FormatCount(int count) {
    return Format("{0:N0}", count);
}

/// The emblem, "Star" or "Trophy", of the tier that a tally has reached.
inline QString TierImagePath(const char* emblem, int count) {
    const char* tier = count >= 10'000 ? "Prism" : count >= 1000 ? "Gold" : count >= 100 ? "Silver" : "Bronze";
    return Format("Textures/Counter/{0}_{1}", emblem, tier);
}

/// A stamp's name in the garage bundle.
inline QString StampName(int stampId) {
    return Format("07_{0:D4}", qint64{stampId} + 1);
}

}  // namespace velmor
