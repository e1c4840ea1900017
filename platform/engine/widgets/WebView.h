#pragma once

#include "platform/engine/Widget.h"

namespace velmor {

/// An embedded web view, on a `WebView` item of the layout; its pages follow that item's rectangle by themselves.
///
/// Pages load and report also while the view is hidden, but not to an owner that is disabled. While it shows, the view
/// takes the back key: it steps back through its pages, and on the first one asks to close. Addresses may hold tokens,
/// so do not log them whole.
class WebView : public Widget {
public:
    WebView(Component* owner, const char* id, Presence presence = Presence::Required) : Widget(owner, id, presence) {}
    WebView(const WebView&) = delete;
    WebView& operator=(const WebView&) = delete;

    /// Starts afresh at an http or https address, with no page to go back to; any other address is a page error.
    /// The load begins at the end of the frame, so handlers and a user agent that are set after this call cover it.
    void Load(const QString& url) const;
    void SetUserAgent(const QString& userAgent) const;
    /// Runs a script in the page and hands over its value as text. Nothing happens without a page.
    void EvaluateJavaScript(const QString& script, Callback<QString> onResult) const;

    void Show() const { SetActive(true); }
    void Hide() const { SetActive(false); }

    /// The HTTP status of the page that was reported last; 0 when the browser does not tell it.
    int StatusCode() const;

    bool CanGoBack() const;
    void GoBack() const;

    /// Each of these replaces the handler that was set before. The first two get the page's address.
    void OnPageStarted(Callback<QString> handler) const;
    void OnPageFinished(Callback<QString> handler) const;
    /// No connection, or an error status. Gets a reason that is fit for the log.
    void OnPageError(Callback<QString> handler) const;
    /// Asked by the back key on the first page, and by a shown page whose own script closes its window. The handler
    /// does the closing: it leaves the screen or hides the pop-up. Without one, the key goes to the screen.
    void OnShouldClose(Callback<> handler) const;

    /// These two act on all web views.
    static void ClearCookies();
    static void CleanCache();

private:
    class Host;

    void OnBound(QObject* widget) override;

    Host* host = nullptr;
};

}  // namespace velmor
