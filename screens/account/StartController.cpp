#include "screens/account/StartController.h"

#include "framework/config/VelmorConfig.h"
#include "framework/config/VelmorUrl.h"
#include "model/UserBasic.h"
#include "model/master/LocalDatabase.h"
#include "model/store/DatabaseModel.h"
#include "platform/device/Permissions.h"
#include "platform/device/UniKeyModule.h"
#include "screens/shell/StandardDialogs.h"
#include "server/Api.h"
#include "server/commands/LoginApi.h"

namespace velmor {
namespace {

/// The entries of the debug start: the two preset accounts, one that starts nothing, and a typed id.
constexpr int FirstPresetEntry = 0;
constexpr int SecondPresetEntry = 1;
constexpr int TypedIdEntry = 3;

/// Empty for an entry that starts nothing.
QString DebugUniqueId(int entry, const QString& typedId) {
    switch (entry) {
        case FirstPresetEntry:
        case SecondPresetEntry: return VelmorConfig::DebugAccount(entry);
        case TypedIdEntry: return typedId.trimmed();
        default: return {};
    }
}

}  // namespace

void StartController::Start() {
    VelmorSceneControllerBase::Start();
    if (!Permissions::Instance().Has(Permission::FineLocation))
        Permissions::Instance().Request(Permission::FineLocation);
    UniKeyModule::ResetGoogleMapData();
    VelmorK7THandoverProcessing();
    SetData("start_up", true);

    AppStartPopup.SetActive(!UserBasic::Exists());
    // Only the start pop-up shows the debug start, so that a returning player's start does not make it.
    if (!UserBasic::Exists() && !BaseConfig::IsProduction()) OfferDebugStart();
    if (UserBasic::Exists()) VelmorSceneLoader::LoadLoginScene();
}

void StartController::OfferDebugStart() {
    debugPanel->debugAccounts.AddListener({this, &StartController::ToggleOnValueChanged});
    debugPanel->debugButton.AddListener({this, &StartController::DebugUserStart});
    debugPanel->SetActive(true);
}

/// Removes what the previous edition of the app, or the previous account, has left on the phone.
void StartController::VelmorK7THandoverProcessing() {
    if (!UserBasic::VelmorK7THandover()) {
        DatabaseModel<>::DeleteAll();
        UserBasic::SetVelmorK7THandover(true);
    }
    if (UserBasic::VelmorK7TLicenseExits()) UserBasic::DeleteLicense();
}

void StartController::ContactsButtonHandler() {
    StandardDialogs::ExternalBrowser(VelmorUrl::Contant());
}

void StartController::ToggleOnValueChanged(int index) {
    debugPanel->debugUniqueIdText.SetActive(index == TypedIdEntry);
}

Routine StartController::DebugUserStart() {
    const int entry = debugPanel->debugAccounts.Index();
    const QString id = DebugUniqueId(entry, debugPanel->debugUniqueIdText.GetText());
    if (id.isEmpty() || IsTransitionProcessing()) co_return;
    // The login screen has no way back, so a mistyped id must not become the phone's account.
    if (entry == TypedIdEntry && !ValidateApiResponse(co_await Api::CallWithLoading(LoginApi{id}))) co_return;

    UserBasic::SetUniqueId(id);
    LocalDatabase::CreateAllLocalDatabase();
    VelmorSceneLoader::LoadLoginScene();
}

}  // namespace velmor
