/*
 * Tries UserBasic::Save until it succeeds, with a box that offers a retry after each failure, so a
 * caller that awaits this does not go on with an unsaved account.
 */
#include "screens/account/SaveAccount.h"

#include "framework/popup/TextPopup.h"
#include "framework/text/Localize.h"
#include "model/UserBasic.h"
#include "screens/shell/StandardDialogs.h"

namespace velmor {

Routine SaveAccount() {
    while (!UserBasic::Save()) {
        co_await StandardDialogs::Insist([] {
            return TextPopup::Instance().Show(
                Localize("account_not_saved_message"), Localize("account_not_saved_title"),
                Localize("account_not_saved_attention"), ButtonType::CustomYes, Localize("retry"));
        });
    }
}

}  // namespace velmor
