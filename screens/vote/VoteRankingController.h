#pragma once

#include "platform/engine/widgets/List.h"
#include "screens/vote/VoteBallotController.h"
#include "screens/vote/VoteRankingView.h"

namespace velmor {

/// The candidates by their votes. Equal votes share a place: 1, 2, 2, 4.
class VoteRankingController : public VoteBallotController<VoteRankingController> {
    void Start() override;

    Routine Refresh();
    void UpdateView();

    List<VoteRankingView> rows{this, "itemContainer"};
    Widget noDataText{this, "noDataText"};
    Widget specialThanks{this, "specialThanks"};
    std::vector<VoteRankData> ranks;
};

}  // namespace velmor
