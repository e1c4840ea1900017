/*
 * Takes a new display name, checks it on the device and sends it to the server; the stored name
 * changes only after the server has accepted it. A name that fails the check, or a failed request,
 * ends the routine with the pop-up still open.
 */
#include "screens/home/menu/NameEditPopup.h"

#include "framework/popup/TextPopup.h"
#include "framework/text/Localize.h"
#include "model/UserBasic.h"
#include "screens/shell/DisplayName.h"
#include "screens/shell/ResponseChecks.h"
#include "server/Api.h"
#include "server/commands/EditUserApi.h"

namespace velmor {

void NameEditPopup::OnEnable() {
    // The current name is only a placeholder, so saving without typing hands `Validate` an empty
    // name.
    nameInputField.SetText({});
    nameInputField.SetPlaceholder(UserBasic::UserName());
}

void NameEditPopup::LockInput() {
    nameInputField.SetText(DisplayName::Cut(nameInputField.GetText()));
}

Routine NameEditPopup::EditName() {
    // Cuts once more, so that the name checked and sent is never the uncut text.
    LockInput();
    const QString name = nameInputField.GetText();
    if (!DisplayName::Validate(name)) co_return;
    if (!ValidateApiResponse(co_await Api::CallWithLoading(EditUserApi{name, {}, -1}))) co_return;

    co_await TextPopup::Alert(Localize("mypage_edit_name_complete_message"),
                              Localize("mypage_edit_name_complete_title"));
    // The box's OK stores the name, which the server holds by now.
    UserBasic::SetUserName(name);
    Close();
}

}  // namespace velmor
