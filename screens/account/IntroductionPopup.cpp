/*
 * Cuts the typed name through DisplayName, writes the result back to the field, and passes it to
 * onEntered only if it validates.
 */
#include "screens/account/IntroductionPopup.h"

#include "screens/shell/DisplayName.h"

namespace velmor {

void IntroductionPopup::LockInput() {
    nameInputField.SetText(DisplayName::Cut(nameInputField.GetText()));
}

void IntroductionPopup::OkButtonHandler() {
    LockInput();
    const QString name = nameInputField.GetText();
    if (DisplayName::Validate(name)) onEntered(name);
}

}  // namespace velmor
