#pragma once

#include "platform/engine/widgets/List.h"
#include "screens/shell/VelmorSceneController.h"
#include "screens/vote/VoteHistoryView.h"

namespace velmor {

/// The votes that the player has been given, the newest first, a page at a time.
class VoteHistoryController : public VelmorSceneController<VoteHistoryController> {
    static constexpr int ShowMoreViewMax = 10;

    void Start() override;

    Routine RequestPage();
    void AddPage(const GetVoteHistoryData& page);
    void ShowMoreButtonHandler();

    Text voteNumberText{this, "voteNumberText"};
    Text yourTotalVotes{this, "yourTotalVotes"};
    List<VoteHistoryView> rows{this, "itemContainer"};
    Widget noDataText{this, "noDataText"};
    Button showMore{this, "showMore", &VoteHistoryController::ShowMoreButtonHandler};
    int oldestVoteHistoryId = 0;
    int pageIndex = 0;
};

}  // namespace velmor
