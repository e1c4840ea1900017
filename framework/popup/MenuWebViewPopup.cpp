#include "framework/popup/MenuWebViewPopup.h"

namespace velmor {

void MenuWebViewPopup::Initialize(const QString& address, const QString& title) {
    url = address;
    headerTitle.SetText(title);
}

void MenuWebViewPopup::OnEnable() {
    loading = Run(LoadPage());
}

void MenuWebViewPopup::OnDisable() {
    loading.Stop();
    webView.Hide();
}

Routine MenuWebViewPopup::LoadPage() {
    // The page comes once the pop-up has faded in.
    co_await Seconds(0.3);
    webView.Load(url);
    webView.OnShouldClose({this, [this] { CloseAtOnce(); }});
    webView.Show();
}

}  // namespace velmor
