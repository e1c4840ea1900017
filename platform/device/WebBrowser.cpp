#include "platform/device/WebBrowser.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

#include <unistd.h>

#include "platform/engine/PendingWork.h"
#include "platform/engine/Screen.h"

namespace velmor {
namespace {

/// Pages are made for phones, whose screens are about half as many CSS pixels wide as the canvas has units.
constexpr double CanvasUnitsPerCssPixel = 2;

/// The browser's sandbox cannot start for root, and without this switch the browser then ends the process.
void AllowRunningAsRoot() {
    const QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (::geteuid() == 0 && !flags.contains("--no-sandbox"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", (flags + " --no-sandbox").trimmed());
}

class SystemWebPage : public WebPage {
public:
    void Load(const QString& url, const QString& userAgent) override {
        if (!EngineView()) return failed("The browser engine is not installed");

        if (auto* profile = EngineView()->property("profile").value<QObject*>())
            profile->setProperty("httpCacheType", "NoCache");
        // The user agent belongs to the whole browser, so each page has to put it right.
        static const QString standardUserAgent = view.Get("httpUserAgent").toString();
        view.Set("httpUserAgent", userAgent.isEmpty() ? standardUserAgent : userAgent);
        loading.emplace();
        view.Set("url", QUrl(url));
    }

    bool CanGoBack() const override { return EngineView() && view.Get("canGoBack").toBool(); }

    void GoBack() override { view.Invoke("goBack"); }

    Task<QString> Evaluate(QString script) override {
        if (!EngineView()) co_return {};
        const int id = ++lastScriptId;
        runningScripts.try_emplace(id);
        QMetaObject::invokeMethod(view.Item(), "evaluate", Q_ARG(QVariant, id), Q_ARG(QVariant, script));
        co_await Until([this, id] { return scriptResults.contains(id); });
        co_return scriptResults.extract(id).mapped();
    }

    void ClearCookies() { view.Invoke("deleteAllCookies"); }

private:
    void Awake() override {
        view = Root();
        view.On("loadStarted", {this, [this] { Report(started, "reportedUrl", true); }});
        view.On("loadSucceeded", {this, [this] { Report(finished, "reportedUrl", false); }});
        view.On("loadFailed", {this, [this] { Report(failed, "reportedError", false); }});
        view.On("loadStopped", {this, [this] { loading.reset(); }});
        view.On("scriptEnded", {this, &SystemWebPage::TakeScriptResult});
        FitToWindow();
        Run(DeliverReports());
    }

    void Update() override {
        FitToWindow();
        HearCloseRequests();
    }

    void OnDestroy() override {
        loading.reset();
        runningScripts.clear();
    }

    /// The engine's own item inside the portable one, for what only it offers; null when there is no engine.
    QObject* EngineView() const {
        for (QQuickItem* child : view.Exists() ? view.Item()->childItems() : QList<QQuickItem*>())
            if (child->property("zoomFactor").isValid()) return child;
        return nullptr;
    }

    void FitToWindow() {
        QObject* engine = EngineView();
        if (!engine) return;
        const double scale = Screen::Instance().PixelRatio() / Screen::Instance().Window().devicePixelRatio();
        view.Set("canvasScale", scale);
        // Asked every frame, because the engine forgets the zoom when a page comes from another host.
        const double zoom = scale * CanvasUnitsPerCssPixel;
        if (std::abs(engine->property("zoomFactor").toDouble() - zoom) > 0.01) engine->setProperty("zoomFactor", zoom);
    }

    /// Only the engine's own view hears a script close the page, and that view comes with the first load.
    void HearCloseRequests() {
        QObject* engine = EngineView();
        if (!engine || std::exchange(closingEngine, engine) == engine) return;
        Widget::Wrap(this, engine).On("windowCloseRequested", {this, [this] {
                                                                   reports.emplace_back([this] { closeRequested(); });
                                                               }});
    }

    /// The engine reports between frames and from inside its own calls, which is no place for a screen's code.
    void Report(const Callback<QString>& listener, const char* property, bool isLoading) {
        isLoading ? void(loading.emplace()) : loading.reset();
        reports.emplace_back([listener, text = view.Get(property).toString()] { listener(text); });
    }

    Routine DeliverReports() {
        for (;;) {
            co_await NextFrame();
            for (const auto& report : std::exchange(reports, {})) report();
        }
    }

    void TakeScriptResult() {
        const int id = view.Get("scriptId").toInt();
        if (runningScripts.erase(id) > 0) scriptResults[id] = view.Get("scriptResult").toString();
    }

    Widget view;
    std::optional<PendingWork> loading;
    std::vector<std::function<void()>> reports;
    QPointer<QObject> closingEngine;
    std::map<int, PendingWork> runningScripts;
    std::map<int, QString> scriptResults;
    int lastScriptId = 0;
};

/// Cookies can only be reached through a page. While there is none, the clearing waits for the next one.
class SystemWebBrowser : public WebBrowser {
public:
    WebPage& OpenPage(Component& host) override {
        AllowRunningAsRoot();
        newest = &host.Instantiate<SystemWebPage>(host.Root(), "SystemWebPage");
        ClearCookiesIfDue();
        return *newest;
    }

    void ClearCookies() override {
        areCookiesDue = true;
        ClearCookiesIfDue();
    }

    /// Pages run without a cache: emptying one stalls, for good, any load that starts meanwhile.
    void CleanCache() override {}

private:
    void ClearCookiesIfDue() {
        if (newest && std::exchange(areCookiesDue, false)) newest->ClearCookies();
    }

    Ref<SystemWebPage> newest;
    bool areCookiesDue = false;
};

}  // namespace

std::unique_ptr<WebBrowser> WebBrowser::MakeDesktop() {
    return std::make_unique<SystemWebBrowser>();
}

}  // namespace velmor
