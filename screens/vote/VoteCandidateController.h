#pragma once

#include "screens/shell/AccordionItemView.h"
#include "screens/vote/VoteBallotController.h"

namespace velmor {

/// The candidates of the vote, grouped by category.
class VoteCandidateController : public VoteBallotController<VoteCandidateController> {
    void Start() override;

    Routine RefreshCumulativeVotes();

    List<AccordionItemView> acoordionViews{this, "itemContainer"};
};

}  // namespace velmor
