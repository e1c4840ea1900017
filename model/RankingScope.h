#pragma once

#include "model/types/RankingType.h"

namespace velmor::VelmorUtil {

/// A range of places in a ranking, both ends included.
struct RankWindow {
    int startRank = 1;
    int endRank = 1;

    bool operator==(const RankWindow&) const = default;
};

/// The window at `index` of a ranking's filter; the first place alone when there is no such window.
RankWindow RankingScope(RankingType type, int index);

}  // namespace velmor::VelmorUtil
