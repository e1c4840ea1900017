#pragma once

#include "platform/engine/Callback.h"
#include "server/ApiResponse.h"

namespace velmor {

/// What OK does on the plain error box.
enum class ErrorHandleType {
    NotError,
    Fatal,
    Retryable,
    Interruption,
    SceneReloadable,
    ForceSceneReload,
    QuitApplication,
};

/// Whether the response may be used; if not, the player is told why. Maintenance offers `retryMethod` (by default the
/// scene is reloaded), a forced update stays on screen, and any other error calls `errorMethod` once its box has gone.
/// To check without telling, ask the response for `Success()`.
bool ValidateApiResponse(const ApiResponse<>& response, Callback<> retryMethod = {}, Callback<int> errorMethod = {});

/// False only for maintenance and a forced update. Other failures pass in silence.
bool ValidateCriticalApiResponse(const ApiResponse<>& response, Callback<> retryMethod = {});

/// The box of `ValidateApiResponse`. The routine ends when the box has gone.
RoutineHandle ShowError(const ApiResponse<>& response, Callback<> retryMethod = {}, Callback<int> errorMethod = {});
void ShowError(const QString& message, ErrorHandleType errorHandleType);

}  // namespace velmor
