#include "screens/account/IntroductionController.h"

#include "framework/audio/AudioController.h"
#include "framework/overlay/LoadingView.h"
#include "model/UserBasic.h"
#include "screens/account/SaveAccount.h"
#include "screens/shell/StandardDialogs.h"
#include "server/Api.h"
#include "server/commands/GetAppConfigApi.h"
#include "server/commands/GetNonceApi.h"
#include "server/commands/SignUpApi.h"

namespace velmor {
namespace {

/// For the steps before the account exists: a failure gives the name pop-up back to the player.
bool ValidateOrUncover(const ApiResponse<>& response, Callback<> retry = {}) {
    if (!response.Success()) LoadingView::Instance().Close();
    return ValidateApiResponse(response, true, std::move(retry));
}

}  // namespace

void IntroductionController::Start() {
    VelmorSceneControllerBase::Start();
    AudioController::Instance().PlayQueued(UserBasic::CurrentBgmFileName());
    UserBasic::ApplyVolumes();
    introductionPopup->onEntered = {this, &IntroductionController::EnteredName};
}

Routine IntroductionController::GetNonce(QString name) {
    const Callback<> retry{this, [this, name] { return GetNonce(name); }};
    LoadingView::Instance().Show();
    if (!ValidateOrUncover(co_await Api::Call(GetAppConfigApi{}), retry)) co_return;

    const auto response = co_await Api::Call(GetNonceApi{});
    if (!ValidateOrUncover(response, retry)) co_return;
    // Even an empty nonce is signed and sent: only the server can say that it is no good.
    co_await SignUp(name, response.data.nonce);
}

Routine IntroductionController::SignUp(QString name, QString nonce) {
    if (!ValidateOrUncover(co_await Api::Call(SignUpApi{name, nonce, SignUpApi::Signature(nonce)}))) co_return;

    // The account exists now, and nothing may lead to a second one.
    introductionPopup->Close();
    co_await SaveAccount();
    co_await LoadDatabase();
}

Routine IntroductionController::LoadDatabase() {
    const auto again = &IntroductionController::LoadDatabase;
    if (!ValidateApiResponse(co_await Api::GetAllMasterModels(), true, {this, again}, {this, again})) co_return;

    if (StandardDialogs::IsAppVersionUpDue()) co_await StandardDialogs::ConfirmAppVersionUp();
    VelmorSceneLoader::LoadTopScene();
}

}  // namespace velmor
