#pragma once

#include "framework/popup/PopupBase.h"
#include "platform/engine/widgets/InputField.h"

namespace velmor {

/// Asks a new player for a name. It stays open, so that a name which the server refuses can be changed.
class IntroductionPopup : public PopupBase<IntroductionPopup> {
public:
    /// Gets only names that keep the rules.
    Callback<QString> onEntered;

private:
    void LockInput();
    void OkButtonHandler();

    InputField nameInputField{this, "nameInputField", &IntroductionPopup::LockInput};
    Button okButton{this, "okButton", &IntroductionPopup::OkButtonHandler};
};

}  // namespace velmor
