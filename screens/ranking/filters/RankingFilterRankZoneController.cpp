/*
 * Offers the rank zones of the stored ranking type, from 0 to one below its `ZoneCount`, and
 * stores the picked index as the category.
 */
#include "screens/ranking/filters/RankingFilterRankZoneController.h"

#include "screens/ranking/RankingUpperFilterView.h"

namespace velmor {

void RankingFilterRankZoneController::Start() {
    VelmorSceneControllerBase::Start();
    const RankingType type = RankingKeys::rankType.Get();
    for (int zone = 0; zone < RankingKeys::ZoneCount(type); ++zone)
        AddChoice(RankingUpperFilterView::RangeText(type, zone), zone, RankingKeys::Zone(type));
}

}  // namespace velmor
