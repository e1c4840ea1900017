/*
 * Shows the campaign's missions and sends its ticket once all are cleared. `Refresh` loads the
 * data and `UpdateView` redraws everything from `campaignData`. The get button opens the
 * confirmation popup, whose confirming runs `GetComfirmButtonHandler`; that sends the ticket and
 * refreshes again, so the buttons follow the server's state.
 */
#include "screens/rewards/CampaignController.h"

#include "framework/popup/TextPopup.h"
#include "framework/text/Localize.h"
#include "server/Api.h"
#include "server/commands/UseCampaignTicketApi.h"

namespace velmor {

void CampaignController::Start() {
    VelmorSceneControllerBase::Start();
    confirmationPopup->OnConfirmed = {this, &CampaignController::GetComfirmButtonHandler};
    Run(Refresh());
}

Routine CampaignController::Refresh() {
    const auto response = co_await Api::CallWithLoading(GetCampaignApi{});
    // A failed answer keeps the data held before: blank on the first load, the last good answer
    // later. The view is drawn either way.
    if (ValidateApiResponse(response)) campaignData = response.data;
    UpdateView();
}

void CampaignController::UpdateView() {
    const bool isRunning = campaignData.is_progress;
    noDataText.SetActive(!isRunning);
    upperView->SetActive(isRunning);
    statusBarObj.SetActive(isRunning);
    listObj.SetActive(isRunning);
    // Of these two buttons at most one shows, and neither without a running campaign.
    getButton.SetActive(isRunning && !campaignData.is_coupon_received);
    receivedButton.SetActive(isRunning && campaignData.is_coupon_received);
    if (!isRunning) return;

    if (campaignData.is_same_hlid_related)
        TextPopup::Alert(Localize("campaign_same_hlid_related"), Localize("warning"));
    upperView->Initialize(campaignData);
    // The button can be seen before the missions are done, but is enabled only when all five are.
    getButton.SetInteractable(DrawMissions());
}

bool CampaignController::DrawMissions() {
    // The order must match that of the children of `listObj`, since flags and marks are paired by
    // position. A sixth child would make `at` throw.
    const std::array cleared{campaignData.is_cleared_join_campaign_on_game, campaignData.is_cleared_both_register_hlid,
                             campaignData.is_cleared_register_zelvatag_card_in_app,
                             campaignData.is_cleared_friend_play_5_copy_car, campaignData.is_cleared_story_80};
    for (size_t index = 0; const Widget& mission : listObj.Children())
        mission.Find("clearMark").SetActive(cleared.at(index++));

    const auto count = std::ranges::count(cleared, true);
    // The cast keeps the fraction: three of five gives 0.6, where integer division would give 0
    // until all are cleared.
    clearedGauge.SetValue(static_cast<float>(count) / cleared.size());
    return count == std::ssize(cleared);
}

void CampaignController::InformationButtonHandler() {
    TextPopup::Alert(Localize("campaign_information_message"), Localize("campaign_information_title"));
}

void CampaignController::GetButtonHandler() {
    confirmationPopup->Show();
    confirmationPopup->Initialize(campaignData.arcade_ticket_count);
}

Routine CampaignController::GetComfirmButtonHandler() {
    // On failure the popup stays open, so the player can confirm again or cancel.
    if (!ValidateApiResponse(co_await Api::CallWithLoading(UseCampaignTicketApi{campaignData.id}))) co_return;
    confirmationPopup->Close();
    TextPopup::Alert(Localize("send_full_tune_ticket"), Localize("complete_sending_tickets"));
    co_await Refresh();
}

}  // namespace velmor
