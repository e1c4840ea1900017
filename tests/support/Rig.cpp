#include "tests/support/Rig.h"

#include "model/UserBasic.h"
#include "model/master/LocalDatabase.h"
#include "screens/shell/ApplicationController.h"
#include "server/Api.h"
#include "server/commands/LoginApi.h"

namespace velmor {
namespace {

/// Qt opens no more connections than this to one server; further transfers queue behind them.
constexpr int ConnectionsPerServer = 6;

/// As the app does at its start.
void ConnectMasterRefresh() {
    Api::OnMasterDataUpdated([](Routine refresh) { ApplicationController::Instance().Run(std::move(refresh)); });
}

}  // namespace

Rig::Rig(Language language) : server({.english = language == Language::English, .now = [this] { return Now(); }}) {
    const JsonDocument document(QByteArray::fromStdString(server.AppSettings().dump()));
    Json::Read(document.Root(), settings);
    settings.dataFolder = Path("data");
    settings.cacheFolder = Path("cache");
    settings.picturesFolder = Path("pictures");
    Settings::Install(settings);
    ConnectMasterRefresh();

    onRestart = [this] {
        Settings::Install(settings);
        ConnectMasterRefresh();
    };
    stalledWork = [this] {
        const int held = server.HeldCount();
        return held < ConnectionsPerServer ? held : std::numeric_limits<int>::max();
    };
}

Rig::~Rig() {
    for (const QString& violation : server.TakeViolations())
        ADD_FAILURE() << "The stand-in objects: " << violation.toStdString();
}

void Rig::Configure(const std::function<void(Settings&)>& change) {
    change(settings);
    Settings::Install(settings);
}

void Rig::ForgiveStaleUpdateTokens() {
    for (const QString& violation : server.TakeViolations())
        EXPECT_TRUE(violation.contains("update token")) << "The stand-in objects: " << violation.toStdString();
}

void Rig::UseAccount(Preset preset) {
    // This edition has run on the phone before, so its first start does not clear the tables.
    UserBasic::SetVelmorK7THandover(true);
    UserBasic::SetUniqueId(UniqueId(preset));
    LocalDatabase::CreateAllLocalDatabase();
}

void Rig::LogIn(Preset preset) {
    UseAccount(preset);
    const auto response = Await(Api::Call(LoginApi(UniqueId(preset))));
    if (!response.Success()) throw std::runtime_error("The login failed with error " + std::to_string(response.error));
    server.ClearRequests();
}

}  // namespace velmor
