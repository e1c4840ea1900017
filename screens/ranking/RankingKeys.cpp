#include "screens/ranking/RankingKeys.h"

#include "framework/config/VelmorConfig.h"

namespace velmor::RankingKeys {

void SelectEvent(int id) {
    if (id == eventId.Get()) return;
    eventId.Set(id);
    round.Delete();
    userInfo.Delete();
}

int ZoneCount(RankingType type) {
    if (type == RankingType::Timeattack) return VelmorConfig::timeAttackRankOffset.size();
    return type == RankingType::GhostCompetition ? VelmorConfig::competitionRankOffset.size() : 0;
}

int Zone(RankingType type) {
    const int zone = category.Get();
    return zone >= 0 && zone < ZoneCount(type) ? zone : 0;
}

}  // namespace velmor::RankingKeys
