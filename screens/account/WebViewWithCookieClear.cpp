/*
 * Drives one web view through a visit. Browse stores the end address and the callback,
 * OnPageFinished sorts the loaded pages, and OnEndPageText receives the body of a page at the end
 * address. A filled endurl means that the visit is still going on, and once it is cleared further
 * finished pages are ignored.
 */
#include "screens/account/WebViewWithCookieClear.h"

namespace velmor {
namespace {

constexpr double SecondsBeforeCookieClear = 0.3;
/// Anything longer is a whole page rather than an outcome.
constexpr qsizetype MaxOutcomeLength = 150;

}  // namespace

void AccountWebScreen::Awake() {
    Run([]() -> Routine {
        co_await Seconds(SecondsBeforeCookieClear);
        WebView::ClearCookies();
    });
}

void AccountWebScreen::Browse(const QString& url, const QString& endUrl, Callback<QString> onEnd) {
    endurl = endUrl;
    this->onEnd = std::move(onEnd);
    webView.Load(url);
    webView.OnPageFinished({this, &AccountWebScreen::OnPageFinished});
    webView.OnPageError({this, &AccountWebScreen::OnPageError});
    webView.OnShouldClose({this, [this] {
                               if (!IsTransitionProcessing()) CloseButtonHandler();
                           }});
}

void AccountWebScreen::OnPageFinished(const QString& url) {
    if (endurl.isEmpty()) return;
    Root().Set("failed", false);
    if (url.startsWith(endurl))
        webView.EvaluateJavaScript("document.body.innerHTML", {this, &AccountWebScreen::OnEndPageText});
    else
        webView.Show();
}

void AccountWebScreen::OnPageError(const QString& reason) {
    Log::Info("An account page failed to load: {0}", reason);
    // While a page is on show, a failed load is only logged.
    if (!webView.IsActive()) Root().Set("failed", true);
}

void AccountWebScreen::OnEndPageText(QString text) {
    // endurl stays set, so a later end page can still bring the outcome.
    if (text.size() > MaxOutcomeLength) return Log::Info("Ignored an end page of {0} characters", text.size());

    endurl.clear();
    webView.Hide();
    Root().Set("ended", true);
    // onEnd is emptied before the call, so a callback that starts another Browse keeps its new
    // one. A backslash followed by n in the text becomes a real line break.
    std::exchange(onEnd, {})(text.replace("\\n", "\n"));
}

}  // namespace velmor
