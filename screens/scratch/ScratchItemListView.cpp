/*
 * Shows one prize and carries its sending or deletion from the button to the server's answer. A
 * button opens a question, a yes starts the matching request, and both requests end in Conclude.
 * That tells the owning list through the callback, and the list decides whether to mark the row or
 * fetch the box again.
 */
#include "screens/scratch/ScratchItemListView.h"

#include "framework/popup/TextPopup.h"
#include "framework/text/Localize.h"
#include "model/RecordFormat.h"
#include "screens/shell/ResponseChecks.h"
#include "server/Api.h"
#include "server/commands/DeleteScratchItemApi.h"

namespace velmor {

void ScratchItemListView::Initialize(const TScratchItemBox& item, ScratchSortType sortType,
                                     ScratchItemBoxViewType itemViewType, Callback<bool> callback) {
    // Copied, because the list's filtered vector is gone by the time a button is pressed.
    itemBox = item;
    completeCallBack = std::move(callback);

    // A prize that this version does not know keeps the layout's name and picture.
    if (const auto scratchItem = MScratchItem::GetScratchItemById(item.category_id, item.item_id)) {
        itemName.SetText(scratchItem->name);
        prizeView->Initialize(*scratchItem);
    }
    // The date comes from the box entry, so it is shown for unknown prizes too.
    expirationDate.SetText(RecordFormat::LocalTime(item.receiving_expiration_date).toString("yyyy/MM/dd"));

    if (itemViewType == ScratchItemBoxViewType::SendArcade) {
        sendButton.SetActive(true);
        // Expired prizes, and all those under the deleted filter, keep a visible but disabled
        // button.
        sendButton.SetInteractable(sortType != ScratchSortType::DeletedItems && !item.isExpired);
    } else if (sortType != ScratchSortType::ExpiredItems) {
        SetIsDeleted(item.isDeleted);
    }
}

void ScratchItemListView::SetIsDeleted(bool isDeleted) {
    // The button and the text swap places, so a deleted prize offers no second deletion.
    deleteButton.SetActive(!isDeleted);
    deletedText.SetActive(isDeleted);
}

// The name is read back from the text widget, so the question names the prize just as the row
// does.
void ScratchItemListView::ConfirmSendArcade() {
    TextPopup::Ask(LocalizeFormat("scratch_send_item_confirm_message", itemName.GetText()),
                   Localize("scratch_send_item_confirm_title"), "O K", Localize("cancel"))
        .YES({this, &ScratchItemListView::SendArcade});
}

// Unlike sending, this question carries an extra warning and its own label for yes.
void ScratchItemListView::ConfirmDeleteItem() {
    TextPopup::Instance()
        .Show(LocalizeFormat("scratch_delete_item_confirm_message", itemName.GetText()),
              Localize("scratch_delete_item_confirm_title"), Localize("scratch_delete_item_confirm_warning"),
              ButtonType::CustomYesNo, Localize("delete"), Localize("cancel"))
        .YES({this, &ScratchItemListView::DeleteItem});
}

Routine ScratchItemListView::SendArcade() {
    // The scratch id, category and item id together name the prize; an item id alone would be
    // ambiguous.
    const auto response =
        co_await Api::CallWithLoading(SendScratchItemApi{itemBox.scratch_id, itemBox.category_id, itemBox.item_id});
    Conclude(response, "scratch_send_item_complete_message", "scratch_send_item_complete_title");
}

Routine ScratchItemListView::DeleteItem() {
    const auto response =
        co_await Api::CallWithLoading(DeleteScratchItemApi{itemBox.scratch_id, itemBox.category_id, itemBox.item_id});
    Conclude(response, "scratch_delete_item_complete_message", "scratch_delete_item_complete_title");
}

// Success shows a message and reports true. A prize the server no longer finds reports false,
// without the success message. After any other error the callback does not run, so the row stays
// and the player can try again.
void ScratchItemListView::Conclude(const ApiResponse<>& response, const QString& messageKey, const QString& titleKey) {
    if (ValidateApiResponse(response)) {
        TextPopup::Alert(LocalizeFormat(messageKey, itemName.GetText()), Localize(titleKey));
        // Comes last because the receiver may start a reload that replaces this row.
        completeCallBack(true);
    } else if (response.error == VelmorErrorCode::ScratchItemNotFound) {
        completeCallBack(false);
    }
}

}  // namespace velmor
