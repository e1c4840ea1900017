#pragma once

#include "screens/shell/VelmorSceneController.h"

namespace velmor {

/// Brings a player who has an account to the top page, behind the loading overlay, which the top page closes.
class LoginController : public VelmorSceneController<LoginController> {
    using Step = Routine (LoginController::*)();

    void Start() override;

    Routine LoadBgm();
    Routine Login();
    Routine LoadDatabase();
    /// The screen has no controls, so whichever box reports a failure leads to `step` again.
    bool ValidateOrRepeat(const ApiResponse<>& response, Step step);
};

}  // namespace velmor
