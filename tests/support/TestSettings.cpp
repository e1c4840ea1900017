/*
 * Builds a complete set of settings for a test and keeps it installed. The values start from the
 * bare settings for the sandbox's folder, and the one-argument overload passes them on to the
 * other, which installs them and hooks itself into the sandbox's restart.
 */
#include "tests/support/TestSettings.h"

#include "tests/support/BareSettings.h"

namespace velmor {

Settings MakeTestSettings(const Sandbox& sandbox) {
    const QString host = "http://127.0.0.1:1";

    Settings settings = MakeBareSettings(sandbox.Path());
    settings.debugAccounts = {QString(32, 'a'), QString(32, 'b')};

    settings.apiServer = host + "/api";
    settings.assetServer = host + "/asset/";
    settings.officialSite = host + "/official/jp/";
    settings.accountSite = host + "/account/";
    settings.accountSignUpServer = host + "/join/";
    settings.accountLoginServer = host + "/login/";
    settings.corporateSite = host + "/maker/";
    settings.legalNoticePage = host + "/legal";
    settings.faqPage = host + "/faq";
    settings.contactPage = host + "/contact";
    settings.textDetectionServer = host + "/text/";
    settings.mapTiles = host + "/tiles/{z}/{x}/{y}.png";

    settings.signUpSecret = QString("03").repeated(32);
    settings.textDetectionKey = "test_detection_key";
    settings.accountScope = "profile";
    settings.fixedPosition = Settings::Position{.latitude = 35.5, .longitude = 139.5};
    return settings;
}

// The capture moves the previous hook out before the new one is assigned, so hooks chain. The
// earlier one runs first, so after a restart the settings installed last win, as before it.
void InstallTestSettings(Sandbox& sandbox, const Settings& settings) {
    Settings::Install(settings);
    sandbox.onRestart = [settings, earlier = std::move(sandbox.onRestart)] {
        if (earlier) earlier();
        Settings::Install(settings);
    };
}

void InstallTestSettings(Sandbox& sandbox) {
    InstallTestSettings(sandbox, MakeTestSettings(sandbox));
}

}  // namespace velmor
