#pragma once

#include "tests/support/Tour.h"

/// Stretches of road that the tests of the account screens share.
namespace velmor::AccountSteps {

/// From the start screen to the introduction's open name pop-up.
inline void ReachNameEntry(Driver& app) {
    app.Tap("startButton");
    app.Tap("continueButton");
    app.Tap("agreeButton");
    for (int page = 1; page < 4; ++page) app.Tap("nextButton");
    app.Tap("startButton");
}

inline void EnterName(Driver& app, const QString& name = "カナタ") {
    app.Type("nameInputField", name);
    app.Tap("okButton");
}

/// Logs in on the account page that the fake browser shows.
inline void LogInAs(Driver& app, const QString& mail) {
    app.devices.webView.Submit({{"mail", mail}, {"password", "secret"}});
    app.Settle();
}

/// Waits until the real browser has drawn a page into the view.
void AwaitRealPage(Driver& app);
/// Fills in and submits the account page in the real browser, and waits for the app's message box.
void LogInForReal(Driver& app, const QString& mail);

}  // namespace velmor::AccountSteps
