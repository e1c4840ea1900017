#include "tests/support/WebSteps.h"

#include <set>

#include <QQuickItem>
#include <QThread>

namespace velmor::WebSteps {
namespace {

/// The browser draws and runs scripts unannounced, so real time has to pass.
void Await(Driver& app, const std::function<bool()>& condition) {
    if (!app.StepUntil([&] { return condition() || (QThread::msleep(50), false); }, 15))
        throw std::runtime_error("The browser did not get there");
}

/// An empty view has one colour, and text has many.
bool ShowsAPage(Driver& app) {
    if (!app.IsVisible("webView")) return false;
    const Bitmap view = app.Capture();
    std::set<float> greens;
    for (int y = view.Height() / 4; y < view.Height() * 3 / 4; ++y) greens.insert(view.Pixel(view.Width() / 4, y).g);
    return greens.size() > 8;
}

/// Scripts run by the steps themselves, whose answers the app does not wait for.
constexpr int LoginScript = -1;
constexpr int PictureScript = -2;

void RunScript(Driver& app, int id, const QString& script) {
    for (QQuickItem* item : app.Find("webView").Item()->childItems())
        QMetaObject::invokeMethod(item, "evaluate", Q_ARG(QVariant, id), Q_ARG(QVariant, script));
}

/// Whether each picture in view has arrived; the lazy ones further down are not asked for yet.
bool ShowsItsPictures(Driver& app) {
    for (const QQuickItem* item : app.Find("webView").Item()->childItems()) {
        if (item->property("scriptId").toInt() == PictureScript && item->property("scriptResult").toString() == "true")
            return true;
    }
    RunScript(app, PictureScript,
              "Array.from(document.images).every(i => i.complete || i.getBoundingClientRect().top > innerHeight)");
    return false;
}

}  // namespace

void AwaitPage(Driver& app) {
    if (!app.devices.webView.useRealBrowser) return;
    Await(app, [&] { return ShowsAPage(app); });
    Await(app, [&] { return ShowsItsPictures(app); });
    // The last picture to arrive has yet to be drawn.
    for (int frame = 0; frame < 5; ++frame) {
        QThread::msleep(50);
        app.Step();
    }
}

void LogInAs(Driver& app, const QString& mail) {
    if (!app.devices.webView.useRealBrowser) {
        app.devices.webView.Submit({{"mail", mail}, {"password", "secret"}});
        return app.Settle();
    }
    AwaitPage(app);
    const QString script = Format(
        "document.getElementById('mail').value = '{0}'; document.getElementById('password').value = 'secret';"
        "document.getElementById('submit').click()",
        mail);
    RunScript(app, LoginScript, script);
    Await(app, [&] { return !app.Message().isEmpty(); });
    app.Settle();
}

}  // namespace velmor::WebSteps
