/*
 * Loads the terms page each time the pop-up is enabled, and sends both the button and the web
 * view's own wish to close through Close.
 */
#include "screens/account/TermsPopup.h"

#include "framework/config/VelmorUrl.h"
#include "screens/account/ConformTermsPopup.h"

namespace velmor {

void TermsPopup::OnEnable() {
    // Removes the mark that a failed load may have left at an earlier opening.
    Root().Set("failed", false);
    webView.Load(VelmorUrl::TermsPage());
    webView.OnPageError({this, [this] { Root().Set("failed", true); }});
    webView.OnShouldClose({this, &TermsPopup::Close});
    webView.Show();
}

void TermsPopup::Close() {
    CloseAtOnce();
    ConformTermsPopup::Instance().Show();
}

}  // namespace velmor
