/*
 * Shows the prize of a played card and decides what comes next. Initialize branches on the
 * category: car parts show a change in their count, and anything else is looked up among the known
 * items. Both branches then share the expiry date and the footer. The buttons hand control back to
 * ScratchController, for another card or for a refresh.
 */
#include "screens/scratch/ScratchGetItemPopup.h"

#include "framework/popup/TextPopup.h"
#include "model/RecordFormat.h"
#include "screens/scratch/ScratchController.h"
#include "screens/scratch/ScratchManager.h"

namespace velmor {

void ScratchGetItemPopup::Initialize(const StartScratchData& scratchData) {
    Log::Info("scratchData: category_id:{0}, item_id: {1}, scratchData.item_id: {2}", scratchData.GetItemCategoryId(),
              scratchData.GetItemItemId(), scratchData.item_id);

    if (scratchData.GetItemCategoryId() == ScratcCategory::CarParts) {
        ShowCarParts(scratchData.car_parts);
    } else if (!ShowItem(scratchData)) {
        // CloseAtOnce skips the refresh that Close would start; the scene is reloaded from the
        // alert instead.
        CloseAtOnce();
        TextPopup::Alert(Localize("scratch_invalid_message")).YES(&SceneController::ReloadScene);
        return;
    }
    const QDateTime expiry = RecordFormat::LocalTime(scratchData.ExpirationDate());
    period.SetText(LocalizeFormat("scratch_item_expires", expiry.toString("yyyy/MM/dd")));
    SetFooterButton();
}

bool ScratchGetItemPopup::ShowItem(const StartScratchData& scratchData) {
    // The lookup comes before any drawing, so an unknown item leaves the popup's fields untouched.
    const auto item = MScratchItem::GetScratchItemById(scratchData.GetItemCategoryId(), scratchData.GetItemItemId());
    if (!item) return false;

    // Lets the layout tell a car completed by its parts from other prizes.
    Root().Set("completesCar", scratchData.car_parts.PartsComplete());
    SetItemName(*item);
    prizeView->Initialize(*item);
    itemObject.SetActive(true);
    return true;
}

void ScratchGetItemPopup::SetItemName(const MScratchItem& item) {
    (item.category == ScratcCategory::Car ? carName : itemName).SetText(item.name);
}

void ScratchGetItemPopup::ShowCarParts(const StartScratchCarPartsData& parts) {
    const qint64 gained = ScratchManager::CarPartsNumber(parts.type);
    pieceImage.SetSprite(Sprite::TryLoad(ScratchManager::GetItemIconPath(ScratcCategory::CarParts, parts.type)));
    getCarPartsCount.SetText(QString::number(gained));
    // The count already includes the gain: with a count of 12 and a gain of 3, the change reads 9
    // to 12.
    carPartsBefore.SetText(QString::number(parts.count - gained));
    carPartsAfter.SetText(QString::number(parts.count));
    remaining.SetText(QString::number(parts.remaining_count));
    carPartsObject.SetActive(true);
}

void ScratchGetItemPopup::SetFooterButton() {
    const auto status = TScratchStatus::GetFirst();
    // With cards left, the player can close or play again; with none, or without a stored status,
    // just the centre button remains.
    const bool hasCards = status && status->internalScratchCount > 0;
    footerLeftButton.SetActive(hasCards);
    footerRightButton.SetActive(hasCards);
    footerCenterButton.SetActive(!hasCards);
}

void ScratchGetItemPopup::OnceAgainButtonHandler() {
    // Calling Close here would also start a refresh, which the new card does not need.
    CloseAtOnce();
    ScratchController::Instance().ShowScratchView();
}

void ScratchGetItemPopup::Close() {
    // The popup goes first; ReloadData then removes the card and fetches the new status, or
    // reloads the scene at the prize limit.
    CloseAtOnce();
    ScratchController::Instance().ReloadData();
}

}  // namespace velmor
