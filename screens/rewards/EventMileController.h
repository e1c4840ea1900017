#pragma once

#include "framework/loaders/RemoteImage.h"
#include "model/master/MCompensation.h"
#include "platform/engine/Child.h"
#include "screens/rewards/EventMileView.h"
#include "screens/rewards/RewardDescriptionPopup.h"
#include "screens/shell/VelmorSceneController.h"

namespace velmor {

/// The running mile event: its banner, its period and how far the player has come.
class EventMileController : public VelmorSceneController<EventMileController> {
    void Start() override;

    Routine Refresh();
    void RewardButtonHandler();

    Child<EventMileView> mileView{this, "mileView"};
    Child<RewardDescriptionPopup> descriptionPopup{this, "descriptionPopup"};
    RemoteImage bannerImage{this, "bannerImage"};
    Button rewardButton{this, "rewardButton", &EventMileController::RewardButtonHandler};
    std::optional<MCompensation> compensation;
};

}  // namespace velmor
