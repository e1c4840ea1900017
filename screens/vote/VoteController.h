#pragma once

#include "framework/loaders/RemoteImage.h"
#include "model/records/TVote.h"
#include "platform/engine/widgets/Text.h"
#include "screens/shell/VelmorSceneController.h"

namespace velmor {

/// The front page of the popularity vote. It gives way to the screen that it opens, so going back skips it.
class VoteController : public VelmorSceneController<VoteController> {
    void Start() override;

    Routine Refresh();
    void UpdateView(const TVote& vote);
    void HandOverVoteId();
    void Leave();

    void BannerButtonHandler();
    void RuleButtonHandler();
    void VoteButtonHandler();
    void RankingButtonHandler();
    void VoteHistoryButtonHandler();

    Text voteNumberText{this, "voteNumberText"};
    RemoteImage bannerImage{this, "bannerImage"};
    Widget period{this, "period"};
    Text expirationText{this, "expirationText"};
    Text statusText{this, "statusText"};
    Button bannerButton{this, "bannerButton", &VoteController::BannerButtonHandler};
    Button ruleButton{this, "ruleButton", &VoteController::RuleButtonHandler};
    Button voteButton{this, "candidatesButton", &VoteController::VoteButtonHandler};
    Button rankingButton{this, "rankingButton", &VoteController::RankingButtonHandler};
    Button historyButton{this, "historyButton", &VoteController::VoteHistoryButtonHandler};
    /// The vote that is drawn.
    std::optional<TVote> voteData;
};

}  // namespace velmor
