#pragma once

#include "screens/ranking/RankingBaseController.h"

namespace velmor {

/// The best times on one course, a zone of ranks at a time.
class RankingTAController : public RankingBaseController<RankingTAController> {
    void Start() override;
    Routine GetRanking() override;

    void LoadFilteringData();
};

}  // namespace velmor
