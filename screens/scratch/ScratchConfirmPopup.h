/*
 * Holds the question's two counts and the action that follows a yes; cancelling closes the popup
 * without running it.
 */
#pragma once

#include "framework/popup/PopupBase.h"
#include "platform/engine/widgets/Text.h"

namespace velmor {

/// Asks before a card is used.
class ScratchConfirmPopup : public PopupBase<ScratchConfirmPopup> {
public:
    // Call it on every showing, since the count and the action stay from the last call.
    void Initialize(int scratchCount, Callback<> action);
    void OkButtonHandler();

private:
    Text scratchCountText{this, "change.before"};
    Text afterScratchCountText{this, "change.after"};
    Button cancelButton{this, "leftButton", &ScratchConfirmPopup::Close};
    Button okButton{this, "rightButton", &ScratchConfirmPopup::OkButtonHandler};
    Callback<> okButtonAction;
};

}  // namespace velmor
