#pragma once

#include "framework/popup/PopupBase.h"
#include "platform/engine/widgets/InputField.h"
#include "screens/shell/VelmorSceneLoader.h"

namespace velmor {

/// A pop-up that asks for a card's access code, on an `AccessCodeFrame`, and offers the camera instead.
class AccessCodeForm : public PopupManager {
public:
    /// Gets the code unchecked. The pop-up stays open.
    Callback<QString> onRegister;

protected:
    virtual QString AccessCode() const { return textField.GetText(); }

    InputField textField{this, "textField"};

private:
    void RegisterButtonHandler() { onRegister(AccessCode()); }
    static void ShootAccessCodeButtonHandler() { VelmorSceneLoader::LoadReadAccessCodeScene(); }

    Button registerButton{this, "registerButton", &AccessCodeForm::RegisterButtonHandler};
    Button shootButton{this, "shootButton", &AccessCodeForm::ShootAccessCodeButtonHandler};
};

/// Asks for an access code to be typed.
class AccessCodePopup : public CanvasSingleton<AccessCodePopup, AccessCodeForm> {};

}  // namespace velmor
