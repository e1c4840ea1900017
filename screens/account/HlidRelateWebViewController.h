#pragma once

#include "platform/engine/widgets/Text.h"
#include "screens/account/WebViewWithCookieClear.h"

namespace velmor {

/// The sign-up or login pages that link the maker account. It always leaves back to the registration screen.
class HlidRelateWebViewController : public WebViewWithCookieClear<HlidRelateWebViewController> {
public:
    /// Scene data that asks the registration screen to go on with the card.
    static constexpr const char* ZelvatagRegister = "zelvatag_register";

    void CloseButtonHandler() override { HistoryBack(); }

private:
    void Start() override;

    /// An empty outcome only leaves.
    static void CompleteRelate(const QString& text);
    static void ShowResultPopup(const QString& text);
    static void GoOnWithCard();

    Text navigatinoTitle{this, "titleText"};
};

}  // namespace velmor
