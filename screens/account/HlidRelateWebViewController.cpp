/*
 * Opens the linking page named by the scene data and turns the text it ends with into a pop-up.
 * The choices in those pop-ups all lead back through HistoryBack, and a player who goes on with
 * the card leaves a flag for the next screen first.
 */
#include "screens/account/HlidRelateWebViewController.h"

#include "framework/config/VelmorUrl.h"
#include "framework/popup/TextPopup.h"
#include "model/UserBasic.h"
#include "screens/shell/StandardDialogs.h"

namespace velmor {

void HlidRelateWebViewController::Start() {
    AccountWebScreen::Start();
    navigatinoTitle.SetText(GetTargetedData<QString>("title"));
    Browse(GetTargetedData<QString>("url_string"), GetTargetedData<QString>("end_url"), {this, &CompleteRelate});
}

void HlidRelateWebViewController::CompleteRelate(const QString& text) {
    if (text.isEmpty())
        HistoryBack();
    else
        ShowResultPopup(text);
}

void HlidRelateWebViewController::ShowResultPopup(const QString& text) {
    // Success is recognised by the localised prefix alone, so the text has to be in the app's
    // current language; other text is shown as an error.
    if (!text.startsWith(Localize("complete_link"))) {
        TextPopup::Ask(text, "Error", "FAQ", "CANCEL")
            .YES([] { StandardDialogs::ExternalBrowser(VelmorUrl::FAQ(), &HistoryBack, &HistoryBack); })
            .NO(&HistoryBack);
    } else if (UserBasic::IsZeltagRegistered()) {
        TextPopup::Alert(Localize("complete_link_hlid"), Localize("complete_link")).YES(&GoOnWithCard);
    } else {
        TextPopup::Instance()
            .Show(Localize("registered_hlid"), Localize("readAccessCode_complete_register_title"),
                  Localize("zelvatag_card_you_can_link_game"), ButtonType::CustomYesNo, Localize("register"),
                  Localize("to_leave_behind"))
            .YES(&GoOnWithCard)
            .NO(&HistoryBack);
    }
}

void HlidRelateWebViewController::GoOnWithCard() {
    // Set before leaving, so that the flag is there when the earlier screen returns.
    SetData(ZelvatagRegister, true);
    HistoryBack();
}

}  // namespace velmor
