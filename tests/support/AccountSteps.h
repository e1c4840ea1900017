#pragma once

#include "tests/support/Tour.h"
#include "tests/support/WebSteps.h"

/// Stretches of road that the tests of the account screens share.
namespace velmor::AccountSteps {

/// From the start screen to the introduction's open name pop-up.
inline void ReachNameEntry(Driver& app) {
    app.Tap("startButton");
    WebSteps::AwaitPage(app);
    app.Tap("continueButton");
    app.Tap("agreeButton");
    for (int page = 1; page < 4; ++page) app.Tap("nextButton");
    app.Tap("startButton");
}

inline void EnterName(Driver& app, const QString& name = "カナタ") {
    app.Type("nameInputField", name);
    app.Tap("okButton");
}

}  // namespace velmor::AccountSteps
