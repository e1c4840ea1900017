/*
 * Loads the player's status, finds the current mile event and fills the mile view and banner from
 * the two. The event is kept in `compensation` for the reward button.
 */
#include "screens/rewards/EventMileController.h"

#include "framework/text/Localize.h"
#include "server/Api.h"
#include "server/commands/GetUserStatusApi.h"

namespace velmor {

void EventMileController::Start() {
    VelmorSceneControllerBase::Start();
    Run(Refresh());
}

Routine EventMileController::Refresh() {
    const auto status = co_await Api::CallWithLoading(GetUserStatusApi{});
    // Without a usable answer or a current event, the view and banner stay as they were.
    if (!ValidateApiResponse(status) || !status.HasData()) co_return;
    compensation = MCompensation::GetCurrentEvent();
    if (!compensation) co_return;

    mileView->Initialize(status.data.event_mile, compensation->mile, compensation->start_time, compensation->end_time);
    // The banner shows only if its image arrived.
    bannerImage.Load(compensation->img_url, {this, [this](bool arrived) { bannerImage.SetActive(arrived); }});
}

void EventMileController::RewardButtonHandler() {
    // `FieldOr` is used because a tap can come while `compensation` is still empty.
    descriptionPopup->Initialize(Localize("mile_rewards"), FieldOr(compensation, &MCompensation::description));
    descriptionPopup->Show();
}

}  // namespace velmor
