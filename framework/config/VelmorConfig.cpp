/*
 * Derives product-level values from the installed settings and the constant tables. Staging
 * addresses, staging credentials and debug accounts are given out only outside production, as
 * BaseConfig decides. The latest app version is the one value here that changes during a run,
 * through SetLatestVersion.
 */
#include "framework/config/VelmorConfig.h"

#include "framework/config/BaseConfig.h"
#include "framework/config/Settings.h"
#include "framework/util/UrlUtil.h"
#include "platform/core/AppWide.h"

namespace velmor {
namespace {

struct LatestAppVersion {
    // Reported until SetLatestVersion is called.
    int number = 5;
};

}  // namespace

int VelmorConfig::LatestVersion() {
    return AppWide<LatestAppVersion>().number;
}

void VelmorConfig::SetLatestVersion(int version) {
    AppWide<LatestAppVersion>().number = version;
}

QString VelmorConfig::AppServer() {
    QString address = BaseConfig::ApiServer();
    // Cuts four characters without looking at them. That is right because Validate insists on the
    // "/api" ending and ApiServer has already dropped a closing slash.
    address.chop(QStringView(u"/api").size());
    return address;
}

QString VelmorConfig::HarrowlindeIdDomain() {
    const Settings& settings = Settings::Current();
    // Without a staging address, a development or test build falls back to the regular login
    // server.
    const bool isStaged = !BaseConfig::IsProduction() && !settings.stagingLoginServer.isEmpty();
    return isStaged ? settings.stagingLoginServer : settings.accountLoginServer;
}

QString VelmorConfig::HarrowlindeIdBasicAuthId() {
    return BaseConfig::IsProduction() ? QString() : Settings::Current().stagingUser;
}

QString VelmorConfig::HarrowlindeIdBasicAuthPass() {
    return BaseConfig::IsProduction() ? QString() : Settings::Current().stagingPassword;
}

QString VelmorConfig::GoogleVisionApiUrl() {
    return UrlUtil::Below(Settings::Current().textDetectionServer, "v1/images:annotate?key=");
}

QString VelmorConfig::GoogleCloudPratformApiKey() {
    return Settings::Current().textDetectionKey;
}

QString VelmorConfig::NonceSecret() {
    return Settings::Current().signUpSecret;
}

QString VelmorConfig::DebugAccount(int index) {
    const auto& accounts = Settings::Current().debugAccounts;
    // The bounds are tested before the access, and ssize is signed, so the comparison with an int
    // index is sound.
    return !BaseConfig::IsProduction() && index >= 0 && index < std::ssize(accounts) ? accounts[index] : QString();
}

QString VelmorConfig::PushNotificationTopicName(PushNotificationTopicType type) {
    switch (type) {
        case PushNotificationTopicType::GhostCompetition: return "ghost_competition";
        case PushNotificationTopicType::VsOverseaAvatar: return "vs_oversea_avatar";
        case PushNotificationTopicType::Tamvale: return "tamvale";
        case PushNotificationTopicType::Campaign: return "campaign";
        case PushNotificationTopicType::Event: return "event";
    }
    // Reached only by a value outside the enumeration, such as one cast from a number.
    return {};
}

int VelmorConfig::MileStoneIndex(int mile) {
    // Finds the first value strictly greater, which needs the table in ascending order. 49 gives
    // 0, 50 gives 1 because a milestone just reached no longer counts, and 999 gives 5. From 1000
    // on nothing is greater, and the result is 0 again.
    const auto next = std::ranges::upper_bound(mileStoneValues, mile);
    return next == mileStoneValues.end() ? 0 : static_cast<int>(next - mileStoneValues.begin());
}

}  // namespace velmor
