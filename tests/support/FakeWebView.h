#pragma once

#include <map>

#include <QStringList>

#include "platform/device/WebBrowser.h"

namespace velmor {

/// The embedded browser without its engine, which takes a second to start. It fetches pages over real HTTP and shows
/// their plain text. It keeps no cookies, and the only script it knows is "document.body.innerHTML".
///
/// The queries and actions are about the newest page. An action that finds nothing to act on fails the test.
class FakeWebView : public WebBrowser {
public:
    /// Set it before a page opens to get the real browser instead. The queries and actions then do not apply.
    bool useRealBrowser = false;

    int cookieClearings = 0;
    int cacheCleanings = 0;

    /// Whether a page has arrived and its view is not hidden.
    bool IsShown() const;
    /// The address of the page that arrived last; empty before the first.
    QString Url() const;
    /// The page's words, one line for each paragraph.
    QString Text() const;

    /// Follows the first link whose text holds `text`.
    void FollowLink(const QString& text);
    /// Submits a form with its own values overridden by `fields`: the one with a button whose caption holds `button`,
    /// or else the first.
    void Submit(const std::map<QString, QString>& fields = {}, const QString& button = {});
    /// Runs the page's own `window.close()`, as its "close" link would; also while the view is hidden.
    void ClosePage();

    WebPage& OpenPage(Component& host) override;
    void ClearCookies() override;
    void CleanCache() override;

private:
    class Page;

    WebBrowser& RealBrowser();
    static Page* Newest();

    std::unique_ptr<WebBrowser> realBrowser;
};

}  // namespace velmor
