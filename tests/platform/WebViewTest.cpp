/*
 * Runs the WebView widget against a small local HTTP server, once with a real browser and
 * otherwise with the sandbox's fake one. Browsing collects what the widget reports: finished
 * pages, errors and requests to close. The server keeps the last request for each path, so a test
 * can check both ends of a load. Nothing arrives at once; after each action a test steps the
 * sandbox, either a set number of times or until a condition holds.
 */
#include <mutex>

#include <QThread>

#include "framework/overlay/FadeController.h"
#include "framework/popup/TextPopup.h"
#include "platform/core/Clock.h"
#include "platform/engine/widgets/WebView.h"
#include "standin/http/HttpServer.h"
#include "tests/support/TestScene.h"

namespace velmor {
namespace {

using testing::ElementsAre;

// The button is fixed to the top left corner so that a tap can hit it without knowing the layout,
// and the green background shows whether the page is drawn. The hidden value is written as a&amp;b
// and has to be posted as a&b.
constexpr const char* FormPage = R"(<html><body style="background: #00ff00"><h1>Sign in</h1>
    <form method="post" action="/login"><input type="hidden" name="state" value="a&amp;b"><input name="user">
    <button name="choice" value="go" style="position: fixed; left: 0; top: 0; width: 200px; height: 100px">Continue
    </button></form><a href="help">Help</a></body></html>)";

struct Browsing : Component {
    void Awake() override {
        // Only the path is kept, so /done?token=1 is recorded as /done and the server's port does
        // not matter.
        webView.OnPageFinished({this, [this](const QString& url) { finished << QUrl(url).path(); }});
        webView.OnPageError({this, [this](const QString& reason) { errors << reason; }});
        webView.OnShouldClose({this, [this] { ++closeRequests; }});
    }
    // The count is never 0 after the increment, so this returns true and the key counts as
    // handled. It rises only when the web view has left the key alone.
    bool OnBackKey() override { return ++ownBackKeys; }

    WebView webView{this, "webView"};
    QStringList finished;
    QStringList errors;
    int closeRequests = 0;
    int ownBackKeys = 0;
};

struct WebViewTest : testing::Test {
    WebViewTest() {
        server.Start([this](const standin::HttpRequest& request, const auto&) { return Answer(request); });
    }

    standin::HttpResponse Answer(const standin::HttpRequest& request) {
        using Response = standin::HttpResponse;
        // The server answers while the test goes on, so the map of requests is touched only under
        // the lock, here and in LastRequest.
        const std::scoped_lock lock(mutex);
        requests[request.path] = request;
        if (request.path == "/login") return Response::Redirect("/done?token=1");
        if (request.path == "/done") return Response::Of("text/html; charset=utf-8", "<html><body>完了</body></html>");
        if (request.path == "/help") return Response::Of("text/html", "<p>Ask us</p>");
        if (request.path != "/form") return Response::Error(404);
        auto form = Response::Of("text/html", FormPage);
        form.headers["Set-Cookie"] = "visit=1";
        // This lets a browser show the form again without asking the server, which is what makes
        // CleanCache observable in the real browser's test.
        form.headers["Cache-Control"] = "max-age=3600";
        return form;
    }

    standin::HttpRequest LastRequest(const QString& path) {
        const std::scoped_lock lock(mutex);
        // Returns a copy made under the lock; a path that was never requested gives an empty
        // request.
        return requests[path];
    }

    QString Address(const QString& path) const { return Format("http://127.0.0.1:{0}{1}", server.Port(), path); }

    /// Also lets real time pass for what the browser does unannounced.
    [[nodiscard]] bool Eventually(const std::function<bool()>& condition) {
        return sandbox.StepUntil([&] { return condition() || (QThread::msleep(10), false); }, 30);
    }

    [[nodiscard]] bool Arrives(const QString& path) {
        // The path is taken out of the list when it is found, so waiting for the same page again
        // needs a new load.
        return Eventually([&] { return screen.finished.removeAll(path) > 0; });
    }

    QString Evaluate(const QString& script) {
        // An optional tells a script that returned an empty text from one that has not answered
        // yet.
        std::optional<QString> result;
        screen.webView.EvaluateJavaScript(script, {&screen, [&](const QString& value) { result = value; }});
        EXPECT_TRUE(sandbox.StepUntil([&] { return result.has_value(); }));
        return result.value_or("no result");
    }

    void PressBack() {
        Engine::Instance().PressBackKey();
        sandbox.Step();
    }

    // The lock and the map are declared before the server and so destroyed after it.
    std::mutex mutex;
    std::map<QString, standin::HttpRequest> requests;
    // Port 0 leaves the choice to the system, so addresses are built from the port that the server
    // reports.
    standin::HttpServer server{0};
    Sandbox sandbox;
    FakeWebView& fake = sandbox.devices.webView;
    Browsing& screen =
        OpenTestScene<Browsing>(sandbox, "WebView { id: webView; anchors.fill: parent; visible: false }");
};

TEST_F(WebViewTest, TheRealBrowserLoadsDrawsRunsScriptsAndGoesBack) {
    fake.useRealBrowser = true;
    screen.webView.Load(Address("/form"));
    // The agent is set after Load and still expected in the request, so loading must not start
    // before the next step.
    screen.webView.SetUserAgent("Phone/1");
    ASSERT_TRUE(Arrives("/form"));
    EXPECT_EQ(LastRequest("/form").Header("User-Agent"), "Phone/1");

    // Rows count from the bottom, so this is a point near the lower right corner, away from the
    // text and the button, where only the background shows.
    const auto isDrawn = [] { return Screen::Instance().Capture().Pixel(700, 100) == Color{0, 1, 0}; };
    EXPECT_FALSE(isDrawn());
    screen.webView.Show();
    EXPECT_TRUE(Eventually(isDrawn));
    // The view is 750 units wide, two for each pixel of the page.
    EXPECT_TRUE(Eventually([&] { return Evaluate("innerWidth") == "375"; })) << "pages are laid out for a phone";

    // The browser ignores input until its page has settled, which it does not announce.
    ASSERT_TRUE(Eventually([&] {
        // The button is 200 by 100 page pixels, so it covers 400 by 200 units and the tap hits it.
        // The tap is repeated every 50 frames until one is taken.
        if (Clock::FrameCount() % 50 == 0) TapWindow(100, 100);
        return screen.finished.contains("/done");
    }));
    EXPECT_EQ(LastRequest("/login").Header("Cookie"), "visit=1");
    EXPECT_EQ(Evaluate("document.body.innerHTML"), "完了");
    EXPECT_TRUE(screen.webView.CanGoBack());
    PressBack();
    ASSERT_TRUE(Arrives("/form"));

    WebView::ClearCookies();
    EXPECT_TRUE(Eventually([&] { return Evaluate("document.cookie").isEmpty(); }));
    EXPECT_THAT(screen.errors, testing::IsEmpty());

    WebView::CleanCache();
    screen.webView.SetUserAgent({});
    screen.webView.Load(Address("/form"));
    ASSERT_TRUE(Arrives("/form"));
    // The server sees this load only because the cache was emptied; otherwise the last request
    // would still be the one from Phone/1.
    EXPECT_NE(LastRequest("/form").Header("User-Agent"), "Phone/1");
    PressBack();
    EXPECT_EQ(screen.closeRequests, 1);
    Evaluate("window.close()");
    EXPECT_TRUE(Eventually([&] { return screen.closeRequests == 2; })) << "the page's own close";

    screen.webView.Load(Address("/gone?token=secret"));
    ASSERT_TRUE(Eventually([&] { return !screen.errors.isEmpty(); }));
    // The failed address carried a token in its query, which must not reach the error text.
    EXPECT_FALSE(screen.errors.join(' ').contains("secret"));
}

TEST_F(WebViewTest, AFormLeadsThroughARedirectToAPageThatAScriptReads) {
    screen.webView.Load(Address("/form"));
    screen.webView.SetUserAgent("Phone/1");
    ASSERT_TRUE(Arrives("/form"));
    EXPECT_EQ(LastRequest("/form").Header("User-Agent"), "Phone/1");
    EXPECT_FALSE(fake.IsShown());
    screen.webView.Show();
    EXPECT_TRUE(fake.Text().startsWith("Sign in"));

    fake.Submit({{"user", "a b+c"}}, "Continue");
    ASSERT_TRUE(Arrives("/done"));
    // The button adds its name and value, not its caption, and the space and the plus sign must
    // both survive the encoding of the form.
    const std::map<QString, QString> posted{{"choice", "go"}, {"state", "a&b"}, {"user", "a b+c"}};
    EXPECT_EQ(LastRequest("/login").parameters, posted);
    EXPECT_EQ(fake.Url(), Address("/done?token=1"));
    EXPECT_EQ(Evaluate("document.body.innerHTML"), "完了");
}

TEST_F(WebViewTest, TheBackKeyWalksThePagesThenAsksToCloseButOnlyWhileTheViewShows) {
    screen.webView.Load(Address("/form"));
    ASSERT_TRUE(Arrives("/form"));
    // The page is loaded but the view is hidden, so the key goes to the screen.
    PressBack();
    EXPECT_EQ(screen.ownBackKeys, 1);

    screen.webView.Show();
    fake.FollowLink("Help");
    ASSERT_TRUE(Arrives("/help"));
    PressBack();
    EXPECT_EQ(fake.Url(), Address("/form"));
    EXPECT_EQ(screen.closeRequests, 0);
    PressBack();
    EXPECT_EQ(screen.closeRequests, 1);

    screen.webView.Load(Address("/help"));
    ASSERT_TRUE(Arrives("/help"));
    PressBack();
    EXPECT_EQ(screen.closeRequests, 2) << "a new load has no past";
    EXPECT_EQ(screen.ownBackKeys, 1);
}

TEST_F(WebViewTest, APageThatClosesItselfAsksToCloseOnlyWhileItShowsToAnEnabledScreen) {
    screen.webView.Load(Address("/form"));
    ASSERT_TRUE(Arrives("/form"));
    fake.ClosePage();
    sandbox.Step(2);
    EXPECT_EQ(screen.closeRequests, 0) << "hidden";

    screen.webView.Show();
    fake.ClosePage();
    sandbox.Step(2);
    EXPECT_EQ(screen.closeRequests, 1);

    fake.ClosePage();
    // The page has asked to close, but the screen is disabled before the next step, so the request
    // must not be delivered.
    screen.SetActive(false);
    sandbox.Step(2);
    EXPECT_EQ(screen.closeRequests, 1) << "disabled";
}

TEST_F(WebViewTest, UnderAMessageBoxOrAFadeTheViewLeavesTheBackKeyAlone) {
    screen.webView.Show();
    TextPopup::Alert("Read this first");
    PressBack();
    PopupManager::CloseAllPopups();
    FadeController::Instance().FadeOut();
    PressBack();
    EXPECT_EQ(screen.closeRequests, 0);

    sandbox.Wait(1);
    // With the fade back to In the same key asks to close, which shows that the popup and the fade
    // were what held back the first two.
    FadeController::Instance().SetState(FadeController::EFadeState::In);
    PressBack();
    EXPECT_EQ(screen.closeRequests, 1);
}

TEST_F(WebViewTest, OnlyTheLastLoadReportsAndOnlyToAnEnabledScreen) {
    screen.webView.Load(Address("/form"));
    sandbox.Step();
    screen.webView.Load(Address("/help"));
    sandbox.Step(5);
    screen.webView.Load(Address("/done"));
    screen.SetActive(false);
    sandbox.Step(5);
    // /form is replaced after a single step and never reports, /help has five steps to finish, and
    // /done finishes while the screen is disabled.
    EXPECT_THAT(screen.finished, ElementsAre("/help"));
}

TEST_F(WebViewTest, WhatIsNoWebPageIsAnError) {
    for (const QString& url : {Address("/gone"), QString("file:///etc/hostname"), QString("javascript:1"), QString()}) {
        screen.webView.Load(url);
        sandbox.Step(5);
        // The list is emptied in each round, so every address must give exactly one error of its
        // own.
        EXPECT_EQ(std::exchange(screen.errors, {}).size(), 1) << url.toStdString();
    }
    EXPECT_THAT(screen.finished, testing::IsEmpty());
}

}  // namespace
}  // namespace velmor
