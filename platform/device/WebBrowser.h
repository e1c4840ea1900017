#pragma once

#include "platform/device/Device.h"
#include "platform/engine/Callback.h"

namespace velmor {

/// What a web view shows: one browsing session, from its first address through every page that follows from there.
class WebPage : public Component {
public:
    /// An empty user agent means the browser's own.
    virtual void Load(const QString& url, const QString& userAgent) = 0;
    virtual bool CanGoBack() const = 0;
    virtual void GoBack() = 0;
    /// The script's value as text; empty when it has none.
    virtual Task<QString> Evaluate(QString script) = 0;

    /// Called inside a frame, with the page's address.
    Callback<QString> started;
    Callback<QString> finished;
    /// Called with a reason that never quotes the address.
    Callback<QString> failed;
    /// Called inside a frame when the page's own script closes its window, as its "close" or "done" link does.
    Callback<> closeRequested;
    /// The HTTP status of the page that finished or failed last; 0 without an answer, or where the browser does not
    /// tell it.
    int statusCode = 0;
};

/// The phone's embedded browser. Its cookies and its cache are shared by all pages.
class WebBrowser : public Device<WebBrowser> {
public:
    /// Loads the browser engine only when the first page opens, and keeps nothing on disk.
    static std::unique_ptr<WebBrowser> MakeDesktop();

    /// Makes an empty page as a child of `host`, filling its layout.
    virtual WebPage& OpenPage(Component& host) = 0;
    virtual void ClearCookies() = 0;
    virtual void CleanCache() = 0;
};

}  // namespace velmor
