/*
 * Ties the input field to the cutting of its text, and the save button to a routine that closes
 * the pop-up only on success.
 */
#pragma once

#include "framework/popup/PopupBase.h"
#include "platform/engine/widgets/InputField.h"

namespace velmor {

/// Changes the player's display name.
class NameEditPopup : public PopupBase<NameEditPopup> {
    void OnEnable() override;
    void LockInput();
    Routine EditName();

    InputField nameInputField{this, "nameInputField", &NameEditPopup::LockInput};
    Button saveButton{this, "saveButton", &NameEditPopup::EditName};
};

}  // namespace velmor
