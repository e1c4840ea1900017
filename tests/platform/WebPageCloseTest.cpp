/*
 * Opens web pages from different places in the app, lets each page close itself, and checks which
 * screen is left. A page's own close has to take away the view and the popup and leave nothing
 * behind that would use up a later back key.
 */
#include "framework/popup/PopupManager.h"
#include "tests/support/Driver.h"

namespace velmor {
namespace {

/// Where a page opens from, and where its own close leads.
struct Opening {
    const char* what;
    const char* scene;
    std::vector<const char*> taps;
    const char* after;
};

TEST(WebPageClose, APageThatClosesItselfLeavesAsTheBackKeyWould) {
    const Opening openings[] = {
        {"an official page", "Menu", {"carsButton"}, "Menu"},
        {"a topic's page", "Topics", {"rows/1"}, "Topics"},
        {"the terms", "AboutApp", {"termsButton"}, "AboutApp"},
        {"the account page", "", {"restoreButton"}, "Start"},
    };
    for (const Opening& opening : openings) {
        SCOPED_TRACE(opening.what);
        // Each case gets an app of its own, so no history is carried over from the one before.
        Driver app;
        *opening.scene ? app.Open(opening.scene) : app.Launch();
        for (const char* path : opening.taps) app.Tap(path);
        app.Wait(0.5);
        ASSERT_TRUE(app.devices.webView.IsShown());

        app.devices.webView.ClosePage();
        app.Settle();
        EXPECT_EQ(app.Scene(), opening.after);
        EXPECT_FALSE(app.devices.webView.IsShown());
        EXPECT_FALSE(PopupManager::ExistOpenedPopup());
    }
}

TEST(WebPageClose, AfterTheTermsCloseThemselvesTheBackKeyLeavesTheScreenAtOnce) {
    Driver app;
    app.Open("AboutApp");
    app.Tap("termsButton");
    app.Wait(0.5);
    app.devices.webView.ClosePage();
    app.Settle();
    // One press must be enough: if the closed page still counted as open, this key would go to it
    // and the scene would stay AboutApp.
    app.Back();
    EXPECT_EQ(app.Scene(), "Top");
}

}  // namespace
}  // namespace velmor
