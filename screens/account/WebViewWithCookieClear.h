#pragma once

#include "platform/engine/widgets/WebView.h"
#include "screens/shell/VelmorSceneController.h"

namespace velmor {

/// A visit to the maker's account service on an `AccountWebPage`. It starts without cookies, so that nobody is logged
/// in, and ends on a page of the game's server whose short text is the outcome.
class AccountWebScreen : public VelmorSceneControllerBase {
protected:
    void Awake() override;

    /// Shows `url` and what follows from it, until a page whose address starts with `endUrl` has a text that can be an
    /// outcome. The view is then hidden and `onEnd` gets that text, once; it may be empty.
    void Browse(const QString& url, const QString& endUrl, Callback<QString> onEnd);

private:
    void OnPageFinished(const QString& url);
    void OnPageError(const QString& reason);
    void OnEndPageText(QString text);

    WebView webView{this, "webView"};
    QString endurl;
    Callback<QString> onEnd;
};

/// Base of the controller `T` of a scene that shows the account service's pages.
template <class T>
using WebViewWithCookieClear = SingletonBehavior<T, AccountWebScreen>;

}  // namespace velmor
