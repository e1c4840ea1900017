/*
 * Checks a typed car name and hands it to the callback given to `Initialize`. The field's own
 * callback and the change button both cut the text to `maxNameLength`, and the button then refuses
 * half-width, empty and unchanged names.
 */
#include "screens/rewards/CarNameEditPopup.h"

#include "framework/popup/TextPopup.h"
#include "framework/text/Localize.h"
#include "framework/text/StringExtension.h"
#include "screens/rewards/UseCharactorTextPopup.h"

namespace velmor {

namespace {

constexpr int maxNameLength = 5;

}  // namespace

void CarNameEditPopup::Initialize(const TCar& car, Callback<const QString&> callback) {
    presentName = car.name;
    nameInputField.SetPlaceholder(presentName);
    onNamed = std::move(callback);
}

void CarNameEditPopup::Show(bool isOverlayable) {
    // Text left from an earlier showing is dropped, so the placeholder with the present name can
    // be seen.
    nameInputField.SetText({});
    PopupManager::Show(isOverlayable);
}

void CarNameEditPopup::CutName() {
    nameInputField.SetText(CutToLength(nameInputField.GetText(), maxNameLength));
}

void CarNameEditPopup::ChangeButtonHandler() {
    // Cutting again ensures that the checks and `onNamed` get the shortened text, even if the
    // field has not yet called `CutName`.
    CutName();
    const QString name = nameInputField.GetText();
    if (charValidator.ContainHankaku(name))
        TextPopup::Alert(Localize("please_enter_all_in_fullwidth"));
    else if (name.isEmpty() || name == presentName)
        TextPopup::Alert(Localize("please_enter_new_name"));
    else
        onNamed(name);
}

void CarNameEditPopup::UseCharactorButtonHandler() {
    UseCharactorTextPopup::Instance().Show(true);
}

}  // namespace velmor
