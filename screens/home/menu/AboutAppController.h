/*
 * Ties four buttons to their handlers. The three that open a page use nothing of the screen and
 * are static; the version's handler needs the instance, because it writes `versionText` and then
 * shows `versionPopup`.
 */
#pragma once

#include "framework/popup/PopupManager.h"
#include "platform/engine/Child.h"
#include "platform/engine/widgets/Text.h"
#include "screens/shell/VelmorSceneController.h"

namespace velmor {

/// The terms, the privacy pages and the app's version.
class AboutAppController : public VelmorSceneController<AboutAppController> {
    static void TermsButtonHandler();
    static void PrivacyPolicyButtonHandler();
    static void PrivacyOptionButtonHandler();
    void VersionButtonHandler();

    Button termsButton{this, "termsButton", &TermsButtonHandler};
    Button privacyPolicyButton{this, "privacyPolicyButton", &PrivacyPolicyButtonHandler};
    Button privacyOptionButton{this, "privacyOptionButton", &PrivacyOptionButtonHandler};
    Button versionButton{this, "versionButton", &AboutAppController::VersionButtonHandler};
    Child<PopupManager> versionPopup{this, "versionPopup"};
    // Written at each tap on the version button, just before the pop-up is shown.
    Text versionText{this, "versionText"};
};

}  // namespace velmor
