#pragma once

#include "platform/engine/Child.h"
#include "platform/engine/widgets/Slider.h"
#include "screens/rewards/CampaignConfirmationSendTicketPopup.h"
#include "screens/rewards/CampaignUpperView.h"
#include "screens/shell/VelmorSceneController.h"

namespace velmor {

/// The running campaign: five missions, and the ticket that clearing them all sends to the arcade.
class CampaignController : public VelmorSceneController<CampaignController> {
    void Start() override;

    Routine Refresh();
    void UpdateView();
    /// Whether all of them are cleared.
    bool DrawMissions();
    void InformationButtonHandler();
    void GetButtonHandler();
    Routine GetComfirmButtonHandler();

    Child<CampaignUpperView> upperView{this, "upperView"};
    Child<CampaignConfirmationSendTicketPopup> confirmationPopup{this, "confirmationPopup"};
    Widget statusBarObj{this, "statusBar"};
    Slider clearedGauge{this, "clearedGauge"};
    Widget listObj{this, "missions"};
    Widget noDataText{this, "noDataText"};
    Button informationButton{this, "informationButton", &CampaignController::InformationButtonHandler};
    Button getButton{this, "getButton", &CampaignController::GetButtonHandler};
    Widget receivedButton{this, "receivedButton"};
    /// Blank, and so not in progress, until an answer has come.
    GetCampaignData campaignData;
};

}  // namespace velmor
