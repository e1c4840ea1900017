/*
 * Shows the page whose title and address were left as targeted data. A load error is only logged,
 * and a request to close from the web view acts as the footer's back button.
 */
#include "screens/home/menu/MenuWebViewController.h"

namespace velmor {

void MenuWebViewController::OnEnable() {
    navigatinoTitle.SetText(GetTargetedData<QString>("title"));
    webView.Load(GetTargetedData<QString>("url_string"));
    webView.SetUserAgent(VelmorConfig::UserAgent);
    webView.OnPageError([](QString reason) { Log::Warning("The page could not be loaded: {0}", reason); });
    webView.OnShouldClose({this, &MenuWebViewController::FooterBackButtonHandler});
}

}  // namespace velmor
