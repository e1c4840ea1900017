#include "platform/engine/widgets/WebView.h"

#include <QQuickItem>
#include <QUrl>

#include "platform/device/WebBrowser.h"
#include "platform/engine/Screen.h"

namespace velmor {
namespace {

/// Addresses also come from the server, and other schemes would show the phone's own files.
bool IsWebAddress(const QUrl& url) {
    return url.isValid() && (url.scheme() == "https" || url.scheme() == "http") && !url.host().isEmpty();
}

bool BlocksTaps(const QQuickItem& item, QPointF scenePoint) {
    if (!item.isVisible()) return false;
    if (item.inherits("QQuickMouseArea") && item.contains(item.mapFromScene(scenePoint))) return true;
    return std::ranges::any_of(item.childItems(),
                               [&](const QQuickItem* child) { return BlocksTaps(*child, scenePoint); });
}

/// Whether a pop-up, a fade or the like lies in front of the middle of `view`.
bool IsCovered(const QQuickItem& view) {
    const QPointF middle = view.mapToScene(view.boundingRect().center());
    for (const QQuickItem* item = &view; item->parentItem(); item = item->parentItem()) {
        const auto siblings = item->parentItem()->childItems();
        for (auto front = siblings.rbegin(); *front != item; ++front)
            if (BlocksTaps(**front, middle)) return true;
    }
    return false;
}

}  // namespace

/// The component behind the handle: it owns the page, and is offered the back key while the view shows.
class WebView::Host : public Component {
public:
    explicit Host(Component& owner) : owner(owner) {}

    void Load(const QString& url) {
        opening.Stop();
        if (page) page->Destroy();
        opening = Run(Open(url));
    }

    void Evaluate(const QString& script, Callback<QString> onResult) {
        if (!page) return;
        // Run by the page, so that the result of a page that has been replaced is dropped.
        page->Run([this, script, onResult]() -> Routine { Tell(onResult, co_await page->Evaluate(script)); });
    }

    Ref<WebPage> page;
    QString userAgent;
    Callback<QString> pageStarted;
    Callback<QString> pageFinished;
    Callback<QString> pageError;
    Callback<> shouldClose;

private:
    Routine Open(QString url) {
        co_await EndOfFrame();
        if (!IsWebAddress(QUrl(url))) co_return Tell(pageError, "The address is not a web address");

        page = &WebBrowser::Instance().OpenPage(*this);
        page->started = {this, [this](const QString& address) { Tell(pageStarted, address); }};
        page->finished = {this, [this](const QString& address) { Tell(pageFinished, address); }};
        page->failed = {this, [this](const QString& reason) { Tell(pageError, reason); }};
        page->closeRequested = {this, &Host::OnPageClose};
        page->Load(url, userAgent);
    }

    void Tell(const Callback<QString>& handler, const QString& text) const {
        if (owner.IsActive()) handler(text);
    }

    /// A page that is hidden, or whose owner is away, cannot have been closed by the player.
    void OnPageClose() {
        if (owner.IsActive() && Root().IsActive() && shouldClose) shouldClose();
    }

    bool OnBackKey() override {
        if (!Screen::Instance().IsInputEnabled() || IsCovered(*Root().Item())) return false;
        if (page && page->CanGoBack())
            page->GoBack();
        else if (shouldClose)
            shouldClose();
        else
            return false;
        return true;
    }

    Component& owner;
    RoutineHandle opening;
};

void WebView::OnBound(QObject* widget) {
    Widget::OnBound(widget);
    host = &static_cast<Host&>(AttachChild(std::make_unique<Host>(*owner), widget));
}

void WebView::Load(const QString& url) const {
    if (Exists()) host->Load(url);
}

void WebView::SetUserAgent(const QString& userAgent) const {
    host->userAgent = userAgent;
}

void WebView::EvaluateJavaScript(const QString& script, Callback<QString> onResult) const {
    host->Evaluate(script, std::move(onResult));
}

int WebView::StatusCode() const {
    return host->page ? host->page->statusCode : 0;
}

bool WebView::CanGoBack() const {
    return host->page && host->page->CanGoBack();
}

void WebView::GoBack() const {
    if (CanGoBack()) host->page->GoBack();
}

void WebView::OnPageStarted(Callback<QString> handler) const {
    host->pageStarted = std::move(handler);
}

void WebView::OnPageFinished(Callback<QString> handler) const {
    host->pageFinished = std::move(handler);
}

void WebView::OnPageError(Callback<QString> handler) const {
    host->pageError = std::move(handler);
}

void WebView::OnShouldClose(Callback<> handler) const {
    host->shouldClose = std::move(handler);
}

void WebView::ClearCookies() {
    WebBrowser::Instance().ClearCookies();
}

void WebView::CleanCache() {
    WebBrowser::Instance().CleanCache();
}

}  // namespace velmor
