#pragma once

#include <limits>
#include <map>

#include <QByteArray>

#include "platform/core/Geometry.h"
#include "platform/graphics/Color.h"

namespace velmor {

/// The environment, the game's servers and the protocol's switches. The functions read the installed `Settings`.
struct BaseConfig {
    enum class EnvironmentType { Development, Production, Test };

    static EnvironmentType Environment();
    static bool IsProduction() { return Environment() == EnvironmentType::Production; }

    static constexpr int AppVersion = 34;
    static constexpr Vector2 BaseScreenResolution{750, 1334};
    static constexpr Color FadeColor = Color::Black();
    static constexpr float FadeTime = 0.15f;

    /// Ends in "/api".
    static QString ApiServer();
    /// These three end in "/".
    static QString AssetServerBase();
    static QString AssetServer() { return AssetServerBase() + "android/"; }
    static QString ImageServerBase();

    /// Seconds, for commands and downloads alike.
    static constexpr int ServerTimeout = 60;
    static constexpr int AssetBundleDownloadConcurrency = 4;
    static constexpr int ImageLoaderDownloadConcurrency = 4;

    /// The cipher of answers before a login.
    static QByteArray InitialKey();
    static QByteArray InitialIV();
    /// The cipher of cached files.
    static QByteArray FileKey();
    static QByteArray FileIV();
    static QString SavePassword();

    /// Sent with every batch.
    static inline const std::map<QString, QString> FixedRequestHeaders{{"X-Accept-Encoding", "lz4,encrypt"}};
    static bool EnableApiEncryption();
    static bool EnableApiCompression();

    static constexpr bool EnableApiCache = false;
    static constexpr int ApiCacheLifetime = std::numeric_limits<int>::max();
    static constexpr bool DisableDbServerCache = true;

    // Switches for a developer's own build.
    static constexpr int ApiDebugWait = 0;
    static constexpr bool ForceHttp = false;
    static constexpr bool DisableSaveDataEncryption = false;
    static constexpr int DebugApiStatusCode = 0;
    static constexpr int DebugApiErrorCode = 0;
    static constexpr bool DebugResourceDownloadRandomFail = false;
    static constexpr bool DebugApiRandomFail = false;
    static constexpr bool DisableDbCache = false;
    static constexpr bool DisableAssetBundleCache = false;
    static constexpr bool EnableApiLogging = false;

    // Describe the build; the app does not act on them.
    static constexpr int MarketID = 1;
    static constexpr int OSID = 1;
    static constexpr const char* StartSceneName = "Start";
    static constexpr const char* RegistrationSceneName = "Start";
    static constexpr int DisplayAppVersionForProduction = 1;
    static constexpr int AssetBundleVersion = 1;
    static constexpr const char* BundleIdentifier = "";
    static constexpr const char* AndroidPushNotificationSendId = "";
    static constexpr const char* AndroidPushNotificationApiKey = "";
    static constexpr bool UseLocalEncryptionKey = false;
    static constexpr const char* LocalEncryptionKey = "";
};

}  // namespace velmor
