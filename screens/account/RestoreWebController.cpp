/*
 * Moves an account to this phone in three steps: RequestToken gets a token and the account's id,
 * ShowWebView opens the login page with that token, and CompleteMigrate judges the text of the end
 * page. The id waits in handoverData meanwhile, and the phone's own account is replaced only after
 * the text confirms success.
 */
#include "screens/account/RestoreWebController.h"

#include "framework/config/VelmorUrl.h"
#include "framework/popup/TextPopup.h"
#include "framework/storage/LocalPrefs.h"
#include "model/UserBasic.h"
#include "model/master/LocalDatabase.h"
#include "screens/account/SaveAccount.h"
#include "screens/shell/StandardDialogs.h"
#include "server/Api.h"

namespace velmor {

void RestoreWebController::Start() {
    AccountWebScreen::Start();
    Run(RequestToken());
}

/// The history is empty here, which elsewhere means to quit.
void RestoreWebController::DoDeviceBackButtonProcess() {
    if (!isCompleting) Unload();
}

Routine RestoreWebController::RequestToken() {
    const auto response = co_await Api::Call(GetAccountHandoverTokenApi{});
    // Set on both outcomes, so a retry that succeeds takes the mark away.
    Root().Set("failed", !response.Success());
    if (!ValidateApiResponse(response, true, {this, &RestoreWebController::RequestToken},
                             {this, &RestoreWebController::Unload}))
        co_return;

    handoverData = response.data;
    // A successful response can still lack a field, and an empty id would later be saved as the
    // phone's account.
    if (handoverData.token.isEmpty() || handoverData.unique_id.isEmpty()) {
        TextPopup::Alert(Localize("internal_error_occurred"));
        co_return Unload();
    }
    ShowWebView(handoverData.token);
}

void RestoreWebController::ShowWebView(const QString& token) {
    constexpr auto type = VelmorUrl::HlidLoginType::Migrate;
    Browse(VelmorUrl::HarrowlindeIdLoginPage(token, type), VelmorUrl::AppServerRedirectPage(type),
           {this, &RestoreWebController::CompleteMigrate});
}

Routine RestoreWebController::CompleteMigrate(QString text) {
    // From here the back button does nothing, so it cannot unload the scene between clearing the
    // old account and saving the new one.
    isCompleting = true;
    if (!text.isEmpty()) co_await StandardDialogs::Insist([text] { return TextPopup::Alert(text, ""); });
    // Success is known only by how the text ends. An empty text shows no box and counts as
    // failure.
    if (!text.endsWith(Localize("relate_completed_message"))) co_return Unload();

    // Clearing comes before SetUniqueId, which would otherwise be undone. The login scene waits
    // for SaveAccount, so it does not start on an id that is only in memory.
    UserBasic::Clear();
    LocalPrefs::Clear();
    UserBasic::SetUniqueId(handoverData.unique_id);
    co_await SaveAccount();
    LocalDatabase::CreateAllLocalDatabase();
    VelmorSceneLoader::LoadLoginScene();
}

}  // namespace velmor
