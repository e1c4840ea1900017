/*
 * Runs a chain of coroutines from Start: asset database, background music, app config, login,
 * master models, and at last the top scene. Each step awaits the next one, and a step that fails
 * ends without going on. ValidateOrRepeat gives the error box that same step, so a retry begins at
 * the top of the step and not of the chain.
 */
#include "screens/account/LoginController.h"

#include "framework/audio/AudioController.h"
#include "framework/loaders/VelmorResourceLoader.h"
#include "framework/overlay/LoadingView.h"
#include "model/UserBasic.h"
#include "model/master/LocalDatabase.h"
#include "screens/shell/StandardDialogs.h"
#include "server/Api.h"
#include "server/commands/GetAppConfigApi.h"
#include "server/commands/GetLicenseMaterialsApi.h"
#include "server/commands/LoginApi.h"

namespace velmor {

void LoginController::Start() {
    VelmorSceneControllerBase::Start();
    UserBasic::ApplyVolumes();
    Run(LoadBgm());
}

Routine LoginController::LoadBgm() {
    LoadingView::Instance().Show();
    while ((co_await VelmorResourceLoader::LoadAssetDatabase())->isError) {
        // No ends the whole chain here. After another answer the preload is cancelled before the
        // next try.
        if ((co_await StandardDialogs::Insist(&StandardDialogs::ShowResourceDownloadError)).IsNo()) co_return;
        VelmorResourceLoader::CancelPreload();
    }

    const QString track = UserBasic::CurrentBgmFileName();
    if (AudioController::ExistsBgmAtServer(track)) {
        AudioController::RegisterPreloadBgm(track);
        co_await PreloadResource();
    }
    AudioController::Instance().PlayQueued(track);
    co_await Login();
}

Routine LoginController::Login() {
    if (!ValidateOrRepeat(co_await Api::Call(GetAppConfigApi{}), &LoginController::Login)) co_return;
    // A failure here repeats all of Login, so the app config is asked for again too.
    if (!ValidateOrRepeat(co_await Api::Call(LoginApi{UserBasic::UniqueId()}), &LoginController::Login)) co_return;
    co_await LoadDatabase();
}

Routine LoginController::LoadDatabase() {
    // Runs on each pass, so a retry after failed master models also clears and creates the
    // database again.
    LocalDatabase::ClearAllLocalDatabase();
    LocalDatabase::CreateAllLocalDatabase();
    // Not checked: the app works without the materials that the player has earned.
    co_await Api::Call(GetLicenseMaterialsApi{});
    if (ValidateOrRepeat(co_await Api::GetAllMasterModels(), &LoginController::LoadDatabase))
        VelmorSceneLoader::LoadTopScene();
}

bool LoginController::ValidateOrRepeat(const ApiResponse<>& response, Step step) {
    return ValidateApiResponse(response, true, {this, step}, {this, step});
}

}  // namespace velmor
