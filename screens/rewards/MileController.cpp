/*
 * Shows the player's miles and then the rewards a check-in left for this screen. `Refresh` shows
 * the rewards whether or not the status could be loaded, and the footer's way back depends on
 * whether the history began with the check-in.
 */
#include "screens/rewards/MileController.h"

#include "framework/text/Localize.h"
#include "model/master/MCompensation.h"
#include "server/Api.h"
#include "server/commands/CheckInApi.h"
#include "server/commands/GetUserStatusApi.h"

namespace velmor {

void MileController::Start() {
    VelmorSceneControllerBase::Start();
    // The button is enabled only if an event is current when the screen starts.
    footerEventMileButton.SetInteractable(MCompensation::GetCurrentEvent().has_value());
    Run(Refresh());
}

Routine MileController::Refresh() {
    const auto status = co_await Api::CallWithLoading(GetUserStatusApi{});
    // `ShowHandedOverRewards` is handed over for the failure case, because leaving here skips the
    // call below.
    if (!ValidateApiResponse(status, true, {}, {this, &MileController::ShowHandedOverRewards})) co_return;
    if (status.HasData()) mileView->Initialize(status.data.mile);
    ShowHandedOverRewards();
}

void MileController::ShowHandedOverRewards() {
    rewardPopups->Show(GetTargetedData<CheckInData>("checkInData").compensations);
    // Deleting the data after reading it keeps the same rewards from being shown on a later visit.
    DeleteTargetedData("Mile", "checkInData");
}

void MileController::RewardButtonHandler() {
    descriptionPopup->Initialize(Localize("mile_rewards"), Localize("mile_description"));
    descriptionPopup->Show();
}

void MileController::FooterBackButtonHandler() {
    if (FirstSceneInHistory() == "CheckIn")
        HistoryBackRootWithoutFadeIn();
    else
        VelmorSceneControllerBase::FooterBackButtonHandler();
}

void MileController::EventMileButtonHandler() {
    VelmorSceneLoader::LoadEventMileScene();
}

void MileController::MileHistoryButtonHandler() {
    VelmorSceneLoader::LoadMileHistoryScene();
}

}  // namespace velmor
