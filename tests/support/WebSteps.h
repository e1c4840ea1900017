#pragma once

#include "tests/support/Driver.h"

/// Steps on a web page that work with the fake browser and with the real one, which the tour's pictures come from.
namespace velmor::WebSteps {

/// Waits until a page has been drawn into the view.
void AwaitPage(Driver& app);
/// Fills in and submits the account page. In the real browser it then waits for the app's message box.
void LogInAs(Driver& app, const QString& mail);

}  // namespace velmor::WebSteps
