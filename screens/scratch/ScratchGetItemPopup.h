#pragma once

#include "framework/popup/PopupBase.h"
#include "platform/engine/Child.h"
#include "screens/scratch/ScratchPrizeView.h"
#include "server/commands/StartScratchApi.h"

namespace velmor {

/// The prize of a card: an item, some car parts, or the car that they complete. Either button ends the play.
class ScratchGetItemPopup : public PopupBase<ScratchGetItemPopup> {
public:
    void Initialize(const StartScratchData& scratchData);

    void OnceAgainButtonHandler();
    void Close() override;

private:
    /// False for an item that the app does not know.
    bool ShowItem(const StartScratchData& scratchData);
    /// A car is named in its own text; the layout shows the one that is set.
    void SetItemName(const MScratchItem& item);
    void ShowCarParts(const StartScratchCarPartsData& parts);
    void SetFooterButton();

    Widget itemObject{this, "itemObject"};
    Child<ScratchPrizeView> prizeView{this, "prizeView"};
    Text itemName{this, "itemName"};
    Text carName{this, "carName"};

    Widget carPartsObject{this, "carPartsObject"};
    Image pieceImage{this, "pieceImage"};
    Text getCarPartsCount{this, "getCarPartsCount"};
    Text carPartsBefore{this, "carPartsChange.before"};
    Text carPartsAfter{this, "carPartsChange.after"};
    Text remaining{this, "remaining"};

    Text period{this, "period"};
    Button footerLeftButton{this, "leftButton", &ScratchGetItemPopup::Close};
    Button footerCenterButton{this, "centerButton", &ScratchGetItemPopup::Close};
    Button footerRightButton{this, "rightButton", &ScratchGetItemPopup::OnceAgainButtonHandler};
};

}  // namespace velmor
