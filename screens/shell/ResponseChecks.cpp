/*
 * Turns a server response into a yes or no for the caller and, where needed, into a message box.
 * The validators decide whether the player is told; `ShowError` then picks the box by error code:
 * maintenance, forced update, or a plain failure with its support code. Maintenance and plain
 * failures pass through `ShowBox`, which decides once, at its start, whether the box is shown a
 * single time or repeated by `Insist`.
 */
#include "screens/shell/ResponseChecks.h"

#include "framework/config/VelmorUrl.h"
#include "framework/overlay/FadeController.h"
#include "framework/overlay/LoadingView.h"
#include "framework/popup/TextPopup.h"
#include "framework/text/Localize.h"
#include "platform/core/Log.h"
#include "platform/device/Opener.h"
#include "platform/engine/Application.h"
#include "screens/shell/SceneController.h"
#include "screens/shell/StandardDialogs.h"

namespace velmor {
namespace {

// A fade that is still in progress does not count as covered; only the `Out` state does.
bool IsScreenCovered() {
    return LoadingView::IsShown() || FadeController::CurrentState() == FadeController::EFadeState::Out;
}

/// Over a covered screen the box is the player's only way on, so no other message may end it.
Routine ShowBox(std::function<PopupState()> show) {
    if (IsScreenCovered()) {
        co_await StandardDialogs::Insist(std::move(show));
    } else {
        co_await show();
    }
}

Routine ShowMaintenance(QString message, Callback<> retryMethod) {
    const Callback<> retry = retryMethod ? retryMethod : &SceneController::ReloadScene;
    // The captures are copies because `Insist` may call this again long after `ShowMaintenance`
    // has returned.
    return ShowBox([message, retry] {
        const auto state =
            TextPopup::Ask(message, Localize("under_maintenance_title"), Localize("retry"), Localize("official_site"))
                .YES(retry)
                .NO([] { Opener::Instance().Open(VelmorUrl::VelmorTopPage()); });
        // The second button only opens a web page. Over a covered screen it must leave the box
        // open, or the player would come back with no way to retry.
        return IsScreenCovered() ? state.DontCloseOnNo() : state;
    });
}

Routine ShowFailure(ApiResponse<> response, Callback<int> errorMethod) {
    const QString message = Format("{0}\n\n{1} : {2}", response.message, Localize("support_code"), response.error);
    const auto report = Callback<>::Unowned([errorMethod, code = response.error] { errorMethod(code); });
    return ShowBox([message, report] { return TextPopup::Alert(message).YES(report); });
}

}  // namespace

bool ValidateApiResponse(const std::optional<ApiResponse<>>& response, bool showError, Callback<> retryMethod,
                         Callback<int> errorMethod) {
    if (!response) {
        Log::Error("ApiResponse: failed_to_get_data");
        // `Fatal` attaches no action to OK, so neither `retryMethod` nor `errorMethod` runs for a
        // missing response.
        ShowError(Localize("failed_to_get_data"), ErrorHandleType::Fatal);
        return false;
    }
    if (!response->Success() && showError) ShowError(*response, std::move(retryMethod), std::move(errorMethod));
    return response->Success();
}

bool ValidateCriticalApiResponse(const std::optional<ApiResponse<>>& response, Callback<> retryMethod) {
    // A missing response counts as true here, while `ValidateApiResponse` refuses it.
    if (!response || response->Success()) return true;
    ShowError(*response, std::move(retryMethod), {}, true);
    return response->error != ErrorCode::ServiceUnavailable && response->error != ErrorCode::BadVersion;
}

RoutineHandle ShowError(const ApiResponse<>& response, Callback<> retryMethod, Callback<int> errorMethod,
                        bool isCritical) {
    Component& scene = Engine::Instance().SceneServices();
    switch (response.error) {
        case ErrorCode::ServiceUnavailable: return scene.Run(ShowMaintenance(response.message, std::move(retryMethod)));
        case ErrorCode::BadVersion: return StandardDialogs::ConfirmForceAppVersionUp(response.message);
        // A critical check gets an empty handle here, with no box behind it. The two cases above
        // return first, so they are told whatever `isCritical` says.
        default: return isCritical ? RoutineHandle() : scene.Run(ShowFailure(response, std::move(errorMethod)));
    }
}

void ShowError(const QString& message, ErrorHandleType errorHandleType) {
    const auto state = TextPopup::Alert(message, "ERROR");
    if (errorHandleType == ErrorHandleType::QuitApplication)
        state.YES(&Application::Quit);
    else if (errorHandleType != ErrorHandleType::Fatal && errorHandleType != ErrorHandleType::Interruption)
        state.YES(&SceneController::ReloadSceneWithoutFadeIn);
}

}  // namespace velmor
