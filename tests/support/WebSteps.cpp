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

}  // namespace

void AwaitPage(Driver& app) {
    if (!app.devices.webView.useRealBrowser) return;
    Await(app, [&] { return ShowsAPage(app); });
    // Pictures come after the words. A page that never holds still is taken as it is.
    Bitmap before = app.Capture();
    (void)app.StepUntil(
        [&] {
            QThread::msleep(600);
            const Bitmap now = app.Capture();
            return std::exchange(before, now) == now;
        },
        15);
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
    for (QQuickItem* item : app.Find("webView").Item()->childItems())
        QMetaObject::invokeMethod(item, "evaluate", Q_ARG(QVariant, -1), Q_ARG(QVariant, script));
    Await(app, [&] { return !app.Message().isEmpty(); });
    app.Settle();
}

}  // namespace velmor::WebSteps
