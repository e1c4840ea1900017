/*
 * Runs the lottery screen: it draws the stored status and banner, refreshes both from the server
 * and puts up a card once the player confirms. Start leads either to a card or to a refresh. Both
 * paths first check how many prizes this controller has counted, and at the limit they reload the
 * scene instead. Targeted data carries the wish for a card across that reload.
 */
#include "screens/scratch/ScratchController.h"

#include "framework/overlay/LoadingView.h"
#include "framework/popup/TextPopup.h"
#include "screens/scratch/ScratchView.h"
#include "server/Api.h"
#include "server/commands/GetMstScratchApi.h"
#include "server/commands/GetScratchStatusApi.h"

namespace velmor {

namespace {

/// Whether the scene's next start goes straight to a card.
constexpr const char* ShowScratchFlag = "show_scratch_flag";

void SetShowScratchFlag(bool value) {
    SceneData::SetTargetedData("Scratch", ShowScratchFlag, value);
}

}  // namespace

void ScratchController::Start() {
    VelmorSceneControllerBase::Start();
    // The upper ends of both gauges are set before any count is drawn on them.
    playCountImage.Set("to", VelmorConfig::PlayCountRequiredInScratch);
    carPartsCountImage.Set("to", VelmorConfig::CarPartsCountRequiredInScratch);

    const bool startsWithCard = GetTargetedData(ShowScratchFlag, false);
    // Cleared before the choice below, so one request opens one card and ShowScratchView can still
    // set the flag again.
    SetShowScratchFlag(false);
    startsWithCard ? ShowScratchView() : ReloadData();
}

void ScratchController::ShowScratchView() {
    DestroyScratchView();
    // After nine counted prizes another card may start; after ten the scene reloads, and the flag
    // makes its next start open the card.
    if (CheckAvailableScratch()) {
        scratchView = &Instantiate<ScratchView>(canvas);
    } else {
        SetShowScratchFlag(true);
        ReloadScene();
    }
}

void ScratchController::ReloadData() {
    DestroyScratchView();
    if (CheckAvailableScratch()) {
        // An earlier refresh is stopped so that its late answer cannot draw over the newer one.
        refresh.Stop();
        refresh = Run(GetServerDataRoutine());
    } else {
        ReloadScene();
    }
}

void ScratchController::WithdrawScratchView() {
    DestroyScratchView();
    UpdateBannerView();
    UpdateView();
}

void ScratchController::DestroyScratchView() {
    if (scratchView) scratchView->Destroy();
}

// Draws what is stored, then asks for the status and after it for the lottery. A failure of either
// request ends the routine with the no-data text, even if a stored status was already on screen.
Routine ScratchController::GetServerDataRoutine() {
    UpdateBannerView();
    LoadingView::Scope overlay;
    // A usable stored status stays visible during the request; otherwise the loading overlay is
    // shown.
    if (TScratchStatus::ShouldUseChache())
        UpdateView();
    else
        overlay = LoadingView::Instance().ShowScoped();

    const auto statusResponse = co_await Api::Call(GetScratchStatusApi{});
    // Emptying the scope ends the overlay before the answer is checked, so the failure path and
    // the second request run without it.
    overlay = {};
    if (!ValidateApiResponse(statusResponse)) co_return ShowNoData(true);
    UpdateView();

    const auto lottery = co_await Api::Call(GetMstScratchApi{});
    if (!ValidateApiResponse(lottery)) co_return ShowNoData(true);
    UpdateBannerView();
    if (lottery.data.updated) TextPopup::Alert(Localize("scratch_first_monthly_displayed"), {});
}

void ScratchController::UpdateView() {
    // Kept in the member because ScratchButton later confirms with the same count that is drawn
    // here.
    status = TScratchStatus::GetFirst();
    ShowNoData(!status);
    if (!status) return;

    scratchCount.SetText(QString::number(status->internalScratchCount));
    scratchButton.SetInteractable(status->internalScratchCount > 0);
    PlayCount(status->play_count);
    timeUpToPeriod.SetText(status->RemingPlayTimeString());
    CarPartsCount(status->car_parts_count, status->car_parts_remaining_count);
    carPartsRemingTime.SetText(TScratchStatus::RemingGetCarPartsTimeString());
}

void ScratchController::PlayCount(int count) {
    constexpr int required = VelmorConfig::PlayCountRequiredInScratch;
    playCountText.SetText(QString::number(count));
    playCountImage.SetValue(static_cast<float>(count));
    // Clamping keeps the rest between zero and the requirement: if 10 were required, 4 plays would
    // leave 6 and 12 would leave 0.
    remainingCountText.SetText(QString::number(required - std::clamp(count, 0, required)));
}

void ScratchController::CarPartsCount(int count, int remaining) {
    carPartsCountText.SetText(QString::number(count));
    carPartsCountImage.SetValue(static_cast<float>(count));
    carPartsRemingCount.SetText(QString::number(remaining));
}

// The exchange stores the new URL and returns the old one, so a load starts if the URL changed or
// no sprite is there yet. With no lottery or an empty URL the present banner stays.
void ScratchController::UpdateBannerView() {
    const auto lottery = MScratch::GetFirst();
    if (!lottery || lottery->img_url.isEmpty()) return;
    // Loading the same banner again would make it blink.
    if (std::exchange(bannerUrl, lottery->img_url) != lottery->img_url || !bannerImage.GetSprite())
        bannerImage.Load(bannerUrl);
}

void ScratchController::ItemBoxButton() {
    // Each list of the box leads to the other.
    itemBoxView->otherList = &*itemDeleteView;
    itemDeleteView->otherList = &*itemBoxView;
    // Shown last, because switching lists follows the links set above.
    itemBoxView->SetActive(true);
}

// The text and the status area exclude each other.
void ScratchController::ShowNoData(bool value) {
    noDataText.SetActive(value);
    statusObject.SetActive(!value);
}

void ScratchController::ScratchButton() {
    // Without a status there is no count to ask about.
    if (!status) return;
    confirmPopup->Show();
    // The count that the screen shows: the server's own lags behind it until the next status arrives.
    confirmPopup->Initialize(status->internalScratchCount, {this, &ScratchController::ShowScratchView});
}

}  // namespace velmor
