#pragma once

#include "platform/engine/LazyChild.h"
#include "screens/account/StartDebugPanel.h"
#include "screens/account/TermsPopup.h"
#include "screens/shell/VelmorSceneController.h"

namespace velmor {

/// The first scene of every run. It sends a returning player on to the login, and offers a new one the ways in.
class StartController : public VelmorSceneController<StartController> {
    void Start() override;

    static void VelmorK7THandoverProcessing();
    static void ContactsButtonHandler();
    static void RestoreButtonHandler() { VelmorSceneLoader::LoadRestoreWebScene(); }
    void OfferDebugStart();
    void ToggleOnValueChanged(int index);
    Routine DebugUserStart();

    Widget AppStartPopup{this, "appStartPopup"};
    Button startButton{this, "startButton", [this] { termsPopup->Show(); }};
    Button restoreButton{this, "restoreButton", &StartController::RestoreButtonHandler};
    Button contactsButton{this, "contactsButton", &StartController::ContactsButtonHandler};
    LazyChild<TermsPopup> termsPopup{this, "termsPopupLoader"};

    LazyChild<StartDebugPanel> debugPanel{this, "debugPanelLoader"};
};

}  // namespace velmor
