/*
 * Loads the address left under "url_string" into a web view and logs how that went. The user agent
 * and the handlers are set before `Load`, so that they are in place when the page starts to load.
 * The cleaning of the cache is a routine of its own, begun in `Awake`.
 */
#include "screens/home/TopicsWebController.h"

#include "framework/config/VelmorConfig.h"

namespace velmor {
namespace {

constexpr double CleanCacheSeconds = 0.3;

/// The query may hold a token.
QString Loggable(const QString& url) {
    // Keeps what stands before the first question mark: "page?id=5" becomes "page", and an address
    // without a query stays whole.
    return url.section('?', 0, 0);
}

Routine CleanCache() {
    // The wait suspends only this routine, so `Awake` does not block for it.
    co_await Seconds(CleanCacheSeconds);
    WebView::CleanCache();
}

}  // namespace

void TopicsWebController::Awake() {
    Run(CleanCache());
}

void TopicsWebController::OnEnable() {
    const auto url = GetData<QString>("url_string");
    Log::Info("load url:{0}", Loggable(url));
    webView.SetUserAgent(VelmorConfig::UserAgent);
    webView.OnPageFinished({this, [this](const QString& page) {
                                Log::Info("webView on load complete statusCode: {0}, url: {1}", webView.StatusCode(),
                                          Loggable(page));
                            }});
    webView.OnPageError({this, [this](const QString& reason) {
                             Log::Info("map webView on page error received. errorCode: {0}, errorMessage: {1}",
                                       webView.StatusCode(), reason);
                         }});
    webView.OnShouldClose({this, &TopicsWebController::FooterBackButtonHandler});
    webView.Load(url);
}

}  // namespace velmor
