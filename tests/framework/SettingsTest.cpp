#include <nlohmann/json.hpp>

#include "framework/config/BaseConfig.h"
#include "framework/config/Settings.h"
#include "framework/config/VelmorBgm.h"
#include "framework/config/VelmorConfig.h"
#include "framework/config/VelmorUrl.h"
#include "platform/device/Files.h"
#include "platform/device/Folders.h"
#include "tests/support/TestSettings.h"

namespace velmor {
namespace {

using testing::HasSubstr;
using testing::Not;

class SettingsTest : public testing::Test, public Sandbox {
protected:
    /// Writes valid settings with `patch` merged in, where a null removes a setting.
    QString WriteFile(const char* patch) {
        auto document = nlohmann::json::parse(Json::Serialize(MakeTestSettings(*this)).toStdString());
        document.merge_patch(nlohmann::json::parse(patch));
        Files::Write(Path("settings.json"), QByteArray::fromStdString(document.dump()));
        return Path("settings.json");
    }

    static std::string Refusal(const QString& file) {
        try {
            Settings::Load(file);
        } catch (const SettingsError& error) {
            return error.what();
        }
        return "accepted";
    }
};

TEST_F(SettingsTest, ReachTheDeviceAndTheConfiguration) {
    Settings::Install(Settings::Load(WriteFile(R"({"dataFolder": "here", "apiServer": "https://game.example/api/"})")));

    EXPECT_EQ(Folders::Data(), Path("here"));
    EXPECT_EQ(LocationService::FixedPosition(), (LatLng{35.5, 139.5}));
    EXPECT_EQ(BaseConfig::InitialKey(), QByteArray(16, 1));
    EXPECT_EQ(VelmorConfig::AppServer(), "https://game.example");
}

TEST_F(SettingsTest, ABadSettingIsNamedAndItsValueIsNot) {
    for (const char* patch : {
             R"({"fileKey": null})",
             R"({"initialKey": "secret"})",
             R"({"signUpSecret": ["secret"]})",
             R"({"savePassword": "secret"})",
             R"({"savePassword": "secret_secret_s\u00e9"})",
             R"({"textDetectionKey": "secret key"})",
             R"({"initialKey": "0123456789abcdef0123456789secret"})",
             R"({"language": "secret"})",
             R"({"savePasword": "secret"})",
             R"({"environment": "secret"})",
             R"({"debugAccounts": ["secret"]})",
             R"({"apiServer": "http://secret.example/api"})",
             R"({"apiServer": "http://127.0.0.1.secret.example/api"})",
             R"({"apiServer": "https://secret.example/"})",
             R"({"apiServer": "https://secret.example/apis"})",
             R"({"assetServer": "secret.example/asset"})",
             R"({"officialSite": "https://user:secret@game.example/"})",
             R"({"mapTiles": "https://secret.example/{z}/{x}.png"})",
             R"({"fixedPosition": {"longitude": null}})",
             R"({"fixedPosition": {"latitude": 91}})",
         }) {
        const std::string refusal = Refusal(WriteFile(patch));
        EXPECT_THAT(refusal, HasSubstr('"' + nlohmann::json::parse(patch).begin().key() + '"')) << patch;
        EXPECT_THAT(refusal, Not(HasSubstr("secret"))) << patch;
    }
}

TEST_F(SettingsTest, AFileThatCannotBeUsedIsNamed) {
    EXPECT_THAT(Refusal(Path("absent.json")), HasSubstr("absent.json"));
    for (const char* text : {"", "[]", "{\"environment\":"}) {
        Files::Write(Path("broken.json"), text);
        EXPECT_THAT(Refusal(Path("broken.json")), HasSubstr("broken.json")) << text;
    }
}

TEST_F(SettingsTest, StagingAndDebugAccountsAreOutOfReachInProduction) {
    Settings settings = MakeTestSettings(*this);
    settings.apiServer = "https://game.example/api";
    settings.accountLoginServer = "https://login.example";
    settings.stagingLoginServer = "https://staging.example";
    settings.stagingUser = "stage";
    const auto loginPage = [] { return VelmorUrl::HarrowlindeIdLoginPage("a&b", VelmorUrl::HlidLoginType::Migrate); };

    Settings::Install(settings);
    EXPECT_TRUE(loginPage().startsWith("https://staging.example/"));
    EXPECT_EQ(VelmorConfig::HarrowlindeIdBasicAuthId(), "stage");
    EXPECT_EQ(VelmorConfig::DebugAccount(1), QString(32, 'b'));

    settings.environment = "Production";
    Settings::Install(settings);
    EXPECT_EQ(loginPage(),
              "https://login.example/v2/oauth2/auth?client_id=velmor_app&scope=profile&redirect_uri="
              "https%3A%2F%2Fgame.example%2Fhlid_login%2Fhandover_accepted%3Ftoken%3Da%26b");
    EXPECT_EQ(VelmorConfig::HarrowlindeIdBasicAuthId(), "");
    EXPECT_EQ(VelmorConfig::DebugAccount(1), "");
}

TEST(VelmorConfigTest, LookUpsHoldAtTheirBounds) {
    for (const auto& [mile, index] : {std::pair(0, 0), {49, 0}, {50, 1}, {999, 5}, {1000, 0}})
        EXPECT_EQ(VelmorConfig::MileStoneIndex(mile), index) << mile;
    EXPECT_EQ(VelmorBgm::GetBgmName(-1), "Afterglow");
    EXPECT_EQ(VelmorBgm::GetBgmFileName(7), "03_RedlineEcho");
}

}  // namespace
}  // namespace velmor
