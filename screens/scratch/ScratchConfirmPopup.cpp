/*
 * Shows the cards before and after one is used, and keeps the action for the OK button.
 */
#include "screens/scratch/ScratchConfirmPopup.h"

namespace velmor {

void ScratchConfirmPopup::Initialize(int scratchCount, Callback<> action) {
    scratchCountText.SetText(QString::number(scratchCount));
    // Stops at zero: 5 leaves 4, and 0 leaves 0.
    afterScratchCountText.SetText(QString::number(std::max(scratchCount, 1) - 1));
    okButtonAction = std::move(action);
}

void ScratchConfirmPopup::OkButtonHandler() {
    // Closed first, because the action may put up a card or reload the scene.
    Close();
    okButtonAction();
}

}  // namespace velmor
