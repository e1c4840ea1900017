#pragma once

#include <optional>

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

/// Whether the response may be used. A missing one is logged and told as fatal, whatever `showError` says; a failed
/// one is told when `showError` asks: maintenance offers `retryMethod` (by default the scene is reloaded), a forced
/// update stays on screen, and any other error calls `errorMethod` once its box has gone.
bool ValidateApiResponse(const std::optional<ApiResponse<>>& response, bool showError = true,
                         Callback<> retryMethod = {}, Callback<int> errorMethod = {});

/// False only for maintenance and a forced update, which are told. Other failures pass in silence.
bool ValidateCriticalApiResponse(const std::optional<ApiResponse<>>& response, Callback<> retryMethod = {});

/// The box of `ValidateApiResponse`; `isCritical` keeps all but maintenance and a forced update untold. The routine
/// ends when the box has gone.
RoutineHandle ShowError(const ApiResponse<>& response, Callback<> retryMethod = {}, Callback<int> errorMethod = {},
                        bool isCritical = false);
void ShowError(const QString& message, ErrorHandleType errorHandleType);

}  // namespace velmor
