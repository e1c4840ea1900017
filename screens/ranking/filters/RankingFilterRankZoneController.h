#pragma once

#include "screens/ranking/RankingKeys.h"
#include "screens/ranking/filters/RankingFilterBaseController.h"

namespace velmor {

/// Picks the zone of ranks that a long ranking shows.
class RankingFilterRankZoneController : public RankingFilterBaseController<RankingFilterRankZoneController> {
    void Start() override;
    void Store(int filterId) override { RankingKeys::category.Set(filterId); }
};

}  // namespace velmor
