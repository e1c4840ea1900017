#pragma once

#include "screens/rewards/NormalMileView.h"
#include "screens/rewards/RewardDescriptionPopup.h"
#include "screens/rewards/RewardPopups.h"
#include "screens/shell/VelmorSceneController.h"

namespace velmor {

/// The player's miles, followed by the rewards of the check-in that led here, if one did.
class MileController : public VelmorSceneController<MileController> {
    void Start() override;
    /// Skips the check-in screen, whose work is done.
    void FooterBackButtonHandler() override;

    Routine Refresh();
    void ShowHandedOverRewards();
    void RewardButtonHandler();
    static void EventMileButtonHandler();
    static void MileHistoryButtonHandler();

    Child<NormalMileView> mileView{this, "mileView"};
    Child<RewardPopups> rewardPopups{this, "rewardPopups"};
    Child<RewardDescriptionPopup> descriptionPopup{this, "descriptionPopup"};
    Button rewardButton{this, "rewardButton", &MileController::RewardButtonHandler};
    Button footerEventMileButton{this, "eventMileButton", &MileController::EventMileButtonHandler};
    Button historyButton{this, "historyButton", &MileController::MileHistoryButtonHandler};
};

}  // namespace velmor
