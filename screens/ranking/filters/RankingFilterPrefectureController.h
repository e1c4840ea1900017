#pragma once

#include "screens/ranking/RankingKeys.h"
#include "screens/ranking/filters/RankingFilterBaseController.h"

namespace velmor {

/// Picks the prefecture of the time attack's cars, or all of them.
class RankingFilterPrefectureController : public RankingFilterBaseController<RankingFilterPrefectureController> {
    void Start() override;
    void Store(int filterId) override { RankingKeys::registeredArea.Set(filterId); }
};

}  // namespace velmor
