/*
 * Turns a table of last places into windows, each starting one place after the window before it
 * ends.
 */
#include "model/RankingScope.h"

#include <span>

#include "framework/config/VelmorConfig.h"

namespace velmor::VelmorUtil {

RankWindow RankingScope(RankingType type, int index) {
    std::span<const int> lastRanks;
    if (type == RankingType::Timeattack) lastRanks = VelmorConfig::timeAttackRankOffset;
    if (type == RankingType::GhostCompetition) lastRanks = VelmorConfig::competitionRankOffset;

    // Any other type leaves the span empty, so every index gets the default window.
    if (index < 0 || index >= std::ssize(lastRanks)) return {};
    // If the table held 10, 50 and 100, index 0 would give 1 to 10 and index 1 would give 11 to
    // 50.
    return {index == 0 ? 1 : lastRanks[index - 1] + 1, lastRanks[index]};
}

}  // namespace velmor::VelmorUtil
