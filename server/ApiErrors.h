#pragma once

#include "server/ApiResponse.h"

/// The failures that the app reports itself, all with status 0, and the texts of the server's own.
namespace velmor::ApiErrors {

/// No connection, an untrusted certificate or a time-out.
ApiResponse<> CreateInHttpError();
ApiResponse<> CreateInHttpStatusError(int httpStatus);
ApiResponse<> CreateInServerTimeout();
/// An answer that cannot be decoded or used.
ApiResponse<> CreateInDataCorruption();
/// For a command that failed because a login or refresh on its behalf did.
ApiResponse<> CreateInFailureOf(const ApiResponse<>& cause);

/// Gives a failure that came without a message the text of its error code.
void SetApiErrorInfo(ApiResponse<>& response);

}  // namespace velmor::ApiErrors
