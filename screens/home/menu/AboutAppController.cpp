/*
 * Opens the terms and the privacy policy in a web pop-up inside the app, and the privacy option by
 * way of the dialog for the external browser. The version appears in a pop-up of the screen
 * itself.
 */
#include "screens/home/menu/AboutAppController.h"

#include "framework/config/VelmorUrl.h"
#include "framework/popup/MenuWebViewPopup.h"
#include "framework/util/BuildVersion.h"
#include "screens/shell/StandardDialogs.h"

namespace velmor {
namespace {

void ShowPage(const QString& url, const QString& titleKey) {
    // The pop-up is a shared instance, so the address and title are set before each `Show`.
    auto& popup = MenuWebViewPopup::Instance();
    popup.Initialize(url, Localize(titleKey));
    popup.Show();
}

}  // namespace

void AboutAppController::TermsButtonHandler() {
    ShowPage(VelmorUrl::TermsPage(), "terms");
}

void AboutAppController::PrivacyPolicyButtonHandler() {
    ShowPage(VelmorUrl::PrivacyPage(), "privacy_policy");
}

void AboutAppController::PrivacyOptionButtonHandler() {
    StandardDialogs::ExternalBrowser(VelmorUrl::PrivacyOption());
}

void AboutAppController::VersionButtonHandler() {
    const QString name = DeviceInfo::Instance().versionName;
    // Production shows the plain name, such as "1.2.0"; other builds add the build version, as in
    // "1.2.0 (57)".
    const QString version =
        BaseConfig::IsProduction() ? name : Format("{0} ({1})", name, BuildVersion::GetBuildVersion());
    versionText.SetText(LocalizeFormat("app_version", version));
    versionPopup->Show();
}

}  // namespace velmor
