#pragma once

#include <stdexcept>

#include "platform/codec/Json.h"

namespace velmor {

/// Settings that cannot be used. The message names the setting and never quotes its value.
class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Everything that a build supplies, as docs/settings.md describes it. Most code reads it through `BaseConfig`,
/// `VelmorConfig` and `VelmorUrl`.
struct Settings {
    struct Position {
        double latitude = std::numeric_limits<double>::quiet_NaN();
        double longitude = std::numeric_limits<double>::quiet_NaN();

        VELMOR_FIELDS(latitude, longitude)
    };

    QString environment;
    QString language;
    std::vector<QString> debugAccounts;

    QString apiServer;
    QString assetServer;
    QString imageServer;
    QString officialSite;
    QString accountSite;
    QString accountSignUpServer;
    QString accountLoginServer;
    QString stagingSignUpServer;
    QString stagingLoginServer;
    QString corporateSite;
    QString legalNoticePage;
    QString faqPage;
    QString contactPage;
    QString textDetectionServer;
    QString mapTiles;

    QString initialKey;
    QString initialIV;
    QString signUpSecret;
    QString fileKey;
    QString fileIV;
    QString savePassword;
    QString textDetectionKey;
    QString accountScope;
    QString stagingUser;
    QString stagingPassword;

    QString dataFolder;
    QString cacheFolder;
    QString picturesFolder;
    std::optional<Position> fixedPosition;
    QString cameraPicture;

    VELMOR_FIELDS(environment, language, debugAccounts, apiServer, assetServer, imageServer, officialSite, accountSite,
                  accountSignUpServer, accountLoginServer, stagingSignUpServer, stagingLoginServer, corporateSite,
                  legalNoticePage, faqPage, contactPage, textDetectionServer, mapTiles, initialKey, initialIV,
                  signUpSecret, fileKey, fileIV, savePassword, textDetectionKey, accountScope, stagingUser,
                  stagingPassword, dataFolder, cacheFolder, picturesFolder, fixedPosition, cameraPicture)

    /// Reads and checks a settings file, and makes its paths absolute. Raises `SettingsError`.
    static Settings Load(const QString& file);

    /// Makes these the settings of this run and hands the device its share. They are not checked again.
    static void Install(Settings settings);
    /// What was installed; every setting is empty before that.
    static const Settings& Current();

    /// Raises `SettingsError` for the first setting that is missing or malformed.
    void Validate() const;
};

}  // namespace velmor
