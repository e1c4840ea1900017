#pragma once

#include "framework/popup/PopupBase.h"
#include "model/types/PlayVisibilityType.h"
#include "platform/engine/widgets/ToggleGroup.h"

namespace velmor {

/// Lets the player choose who may see where they last played, and saves that on the server.
class PopupSharedSetting : public PopupBase<PopupSharedSetting> {
public:
    /// `action` gets the value that the server has accepted; `finisedAction` runs however the pop-up is closed.
    void Initialize(PlayVisibilityType sharedSetting, Callback<PlayVisibilityType> action,
                    Callback<> finisedAction = {});
    void Close() override;

private:
    void RegisterButtonHandler();
    /// Saves the chosen value on the server, and closes the pop-up whatever the answer.
    Routine UpdatePlayVisibilityType();

    ToggleGroup toggles{this, "toggles"};
    Button registerButton{this, "registerButton", &PopupSharedSetting::RegisterButtonHandler};
    Callback<PlayVisibilityType> action;
    Callback<> finisedAction;
};

}  // namespace velmor
