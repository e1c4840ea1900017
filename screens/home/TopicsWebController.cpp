#include "screens/home/TopicsWebController.h"

#include "framework/config/VelmorConfig.h"

namespace velmor {
namespace {

constexpr double CleanCacheSeconds = 0.3;

/// The query may hold a token.
QString Loggable(const QString& url) {
    return url.section('?', 0, 0);
}

Routine CleanCache() {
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
    webView.OnPageFinished([](QString page) { Log::Info("webView on load complete url: {0}", Loggable(page)); });
    webView.OnPageError(
        [](QString reason) { Log::Info("map webView on page error received. errorMessage: {0}", reason); });
    webView.OnShouldClose({this, &TopicsWebController::FooterBackButtonHandler});
    webView.Load(url);
}

}  // namespace velmor
