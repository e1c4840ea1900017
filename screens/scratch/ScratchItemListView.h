#pragma once

#include "model/records/TScratchItemBox.h"
#include "platform/engine/Child.h"
#include "platform/engine/widgets/Button.h"
#include "screens/scratch/ScratchPrizeView.h"
#include "server/ApiResponse.h"

namespace velmor {

enum class ScratchItemBoxViewType { SendArcade, Delete };

/// One prize in the item box, with the button that sends or deletes it.
class ScratchItemListView : public Component {
public:
    /// `callback` runs once the prize has left the box: with true when it was sent or deleted here, and with false when
    /// it turned out to be gone already.
    void Initialize(const TScratchItemBox& item, ScratchSortType sortType, ScratchItemBoxViewType itemViewType,
                    Callback<bool> callback);
    void SetIsDeleted(bool isDeleted);

    const TScratchItemBox& Item() const { return itemBox; }

private:
    void ConfirmSendArcade();
    void ConfirmDeleteItem();
    Routine SendArcade();
    Routine DeleteItem();
    void Conclude(const ApiResponse<>& response, const QString& messageKey, const QString& titleKey);

    Child<ScratchPrizeView> prizeView{this, "prizeView"};
    Text itemName{this, "itemName"};
    Text expirationDate{this, "expirationDate"};
    Button sendButton{this, "sendButton", &ScratchItemListView::ConfirmSendArcade};
    Button deleteButton{this, "deleteButton", &ScratchItemListView::ConfirmDeleteItem};
    Widget deletedText{this, "deletedText"};

    TScratchItemBox itemBox;
    Callback<bool> completeCallBack;
};

}  // namespace velmor
