#pragma once

#include "framework/popup/PopupBase.h"
#include "framework/text/CharValidator.h"
#include "model/records/TCar.h"
#include "platform/engine/widgets/InputField.h"

namespace velmor {

/// Takes a car's new name: up to five full-width characters, other than the present name.
class CarNameEditPopup : public PopupBase<CarNameEditPopup> {
public:
    /// `onNamed` gets a name that has passed those checks.
    void Initialize(const TCar& car, Callback<const QString&> onNamed);
    void Show(bool isOverlayable = false) override;

private:
    void CutName();
    void ChangeButtonHandler();
    void UseCharactorButtonHandler();

    InputField nameInputField{this, "nameInputField", &CarNameEditPopup::CutName};
    Button changeButton{this, "rightButton", &CarNameEditPopup::ChangeButtonHandler};
    Button cancelButton{this, "leftButton", &CarNameEditPopup::Close};
    Button charactersButton{this, "charactersButton", &CarNameEditPopup::UseCharactorButtonHandler};
    CharValidator charValidator;
    QString presentName;
    Callback<const QString&> onNamed;
};

}  // namespace velmor
