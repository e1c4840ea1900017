#pragma once

#include "screens/ranking/RankingKeys.h"
#include "screens/ranking/filters/RankingFilterBaseController.h"

namespace velmor {

/// Picks one of the stored ghost competitions or overseas avatar battles.
class RankingFilterEventController : public RankingFilterBaseController<RankingFilterEventController> {
    void Start() override;
    void Store(int filterId) override { RankingKeys::eventId.Set(filterId); }
};

}  // namespace velmor
