/*
 * Plays a card: StartScratch fetches and checks the draw, UpdateView builds the cells around a
 * random line, and ScratchedAction collects the winning cells until ScratchFinish can run. That
 * one animates the win while the end is reported, and opens the prize popup only after a report
 * has succeeded; otherwise the scene is reloaded. The steps share scratchData, pattern and
 * scratchedHits.
 */
#include "screens/scratch/ScratchView.h"

#include "framework/overlay/LoadingView.h"
#include "framework/popup/TextPopup.h"
#include "model/master/MScratchItem.h"
#include "platform/core/Random.h"
#include "screens/scratch/ScratchController.h"
#include "screens/shell/StandardDialogs.h"
#include "server/Api.h"
#include "server/commands/EndScratchApi.h"

namespace velmor {

namespace {

// The false result lets CheckDraw alert the player and fail in one statement. The reload waits for
// the player's answer.
bool Refuse(const QString& messageKey) {
    TextPopup::Alert(Localize(messageKey)).YES(&SceneController::ReloadScene);
    return false;
}

}  // namespace

Routine ScratchView::StartScratch() {
    const auto response = co_await Api::CallWithLoading(StartScratchApi{});
    // Stored before the checks because CheckDraw reads the member. The && keeps CheckDraw from
    // judging a response that failed validation.
    scratchData = response.data;
    if (ValidateApiResponse(response, true, {}, [](int) { SceneController::ReloadScene(); }) && CheckDraw())
        UpdateView();
    else
        ScratchController::Instance().WithdrawScratchView();
}

bool ScratchView::CheckDraw() const {
    if (!scratchData.is_valid) return Refuse("scratch_invalid_message");
    // Car parts pass without a master item; every other category must have one for its id.
    if (scratchData.category_id == ScratcCategory::CarParts ||
        MScratchItem::GetScratchItemById(scratchData.category_id, scratchData.item_id))
        return true;
    Log::Error("Scratch item not found. item_id: {0}", scratchData.item_id);
    return Refuse("internal_error_occurred");
}

void ScratchView::UpdateView() {
    const ScratchItem prize{scratchData.category_id, scratchData.car_parts.type};
    const int paternIndex = Random::Range(0, VelmorConfig::NumberOfPattern);
    // GetItemPositions gets the same index, so this marks exactly the prize's cells: index 6 means
    // cells 0, 4 and 8.
    pattern = ScratchManager::hitPaterns[paternIndex];

    for (int cell = 0; const ScratchItem& item : ScratchManager::GetItemPositions(paternIndex, prize)) {
        itemViews.Add().Initialize(item.category, item.carPieceType);
        // The cell number is copied because the loop moves on, while pattern is read when the
        // callback runs.
        surfaceViews.Add().Initialize({this, [this, cell] { ScratchedAction(cell, pattern[cell]); }});
        ++cell;
    }
    winEmblem.SetSprite(Sprite::TryLoad(ScratchManager::GetItemIconPath(prize.category, prize.carPieceType)));
}

void ScratchView::ScratchedAction(int index, bool isHit) {
    // A surface reports again for each new percentage, so the set counts a cell once: cell 4 is
    // inserted at 76 percent, and at 77 insert returns false. That also keeps ScratchFinish from
    // starting twice.
    if (isHit && scratchedHits.insert(index).second && scratchedHits.size() == VelmorConfig::NumberOfHit)
        Run(ScratchFinish());
}

Routine ScratchView::ScratchFinish() {
    // The first report travels during the animation, and fails in silence.
    const auto quietReport = Api::Call(EndScratchApi{scratchData.scratch_id});
    co_await ShowGetAnimation();

    LoadingView::Scope overlay;
    // The overlay appears only if the quiet report is still under way or has failed, when the
    // player has to wait.
    if (quietReport.IsWaiting() || !quietReport.Result().Success()) overlay = LoadingView::Instance().ShowScoped();
    // The || starts the reports with a retry dialog only when the quiet one has failed.
    const bool isEnded = (co_await quietReport).Success() || co_await NotificationToServer();
    overlay = {};

    if (isEnded)
        ShowGetItemPopup();
    else
        SceneController::ReloadScene();
}

// Holds ScratchFinish for six seconds: two with the line standing out among the dimmed cells, then
// four of animation.
Routine ScratchView::ShowGetAnimation() {
    Root().Set("won", true);
    OpenScratch();
    OutItemEffect();
    co_await Seconds(ItemGlayoutAnimationTime);

    winAnimation.SetActive(true);
    co_await Seconds(ItemGetAnimationTime);
    HiddenGetAnimation();
}

void ScratchView::OpenScratch() {
    for (ScratchSurfaceView* surface : surfaceViews.All()) surface->OpenView();
}

void ScratchView::OutItemEffect() {
    // Relies on itemViews keeping the order in which UpdateView added the cells.
    for (int cell = 0; ScratchItemView * item : itemViews.All())
        pattern[cell++] ? item->SetHitItemEffect() : item->SetOutItemEffect();
}

Task<bool> ScratchView::NotificationToServer() {
    while (true) {
        const auto response = co_await Api::Call(EndScratchApi{scratchData.scratch_id});
        if (response.Success()) co_return true;

        const QString message = Format("{0}\n\n{1} : {2}", response.message, Localize("support_code"), response.error);
        const auto ask = [message] { return TextPopup::Ask(message, "Error", Localize("retry"), Localize("cancel")); };
        // Any answer but No goes round the loop and sends the same scratch_id again.
        if ((co_await StandardDialogs::Insist(ask)).IsNo()) co_return false;
    }
}

void ScratchView::ShowGetItemPopup() {
    // Both counts change only here, after the server has accepted the end of the card.
    ScratchController::Instance().IncrementScratchCountThisTime();
    TScratchStatus::DecrementInternalScratchCount();
    getItemPopup->Show();
    getItemPopup->Initialize(scratchData);
}

}  // namespace velmor
