/*
 * Keeps stored selections in step with the event and the kind of ranking that use them.
 */
#include "screens/ranking/RankingKeys.h"

#include "framework/config/VelmorConfig.h"

namespace velmor::RankingKeys {

bool SettleTamvaleEvent(int id) {
    if (id == tamvaleEventId.Get()) return true;
    tamvaleEventId.Set(id);
    round.Delete();
    userInfo.Delete();
    return false;
}

int ZoneCount(RankingType type) {
    if (type == RankingType::Timeattack) return VelmorConfig::timeAttackRankOffset.size();
    return type == RankingType::GhostCompetition ? VelmorConfig::competitionRankOffset.size() : 0;
}

int Zone(RankingType type) {
    const int zone = category.Get();
    // With 3 zones, a stored 5 reads as 0; the key itself is left unchanged.
    return zone >= 0 && zone < ZoneCount(type) ? zone : 0;
}

}  // namespace velmor::RankingKeys
