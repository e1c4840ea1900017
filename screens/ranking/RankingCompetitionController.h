#pragma once

#include "screens/ranking/RankingBaseController.h"

namespace velmor {

/// The cars of one ghost competition: the selected one, or else the newest.
class RankingCompetitionController : public RankingBaseController<RankingCompetitionController> {
    void Start() override;
    Routine GetRanking() override;
    void ShowInformation() override;

    void LoadFilteringData();
    Routine GetCompetitionSchedule();

    std::optional<TGhostCompetitionSchedule> schedule;
};

}  // namespace velmor
