#pragma once

#include "framework/popup/PopupBase.h"

namespace velmor {

/// The choice between making a maker account and logging in to one.
class HarrowlindeIdLoginPopup : public PopupBase<HarrowlindeIdLoginPopup> {
    Routine SignUp() { return LoadHlIdWebScene(true); }
    Routine Login() { return LoadHlIdWebScene(false); }
    static Routine LoadHlIdWebScene(bool isSignUp);

    Button signUpButton{this, "signUpButton", &HarrowlindeIdLoginPopup::SignUp};
    Button loginButton{this, "loginButton", &HarrowlindeIdLoginPopup::Login};
};

}  // namespace velmor
