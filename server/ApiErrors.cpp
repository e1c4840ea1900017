/*
 * Makes the failures that the app detects itself and words those that the server sends without a
 * message. The factories set only code and text, so the status stays 0 and `Success()` is false.
 * Their results have no record type; `ApiRequest::CreateResponse` turns them into the response
 * type of a command.
 */
#include "server/ApiErrors.h"

#include "framework/text/Localize.h"

namespace velmor::ApiErrors {
namespace {

// 304 lies above this bound and is still a success, so the bound alone does not prove a failure.
constexpr int FirstFailureStatus = 300;

ApiResponse<> Create(int error, const char* textKey) {
    ApiResponse<> response;
    response.SetError(error, Localize(textKey));
    return response;
}

// A code without a case gets a general text that includes its number.
QString MessageOf(int error) {
    switch (error) {
        case ErrorCode::BadRequest: return Localize("bad_request");
        case ErrorCode::Unauthorized: return Localize("unauthorized");
        case ErrorCode::Forbidden: return Localize("forbidden");
        case ErrorCode::NotFound: return Localize("api_not_found");
        case ErrorCode::RequestTimeout: return Localize("server_timeout");
        case ErrorCode::IncomplehensibleResponse: return Localize("incomplehensible_response");
        case ErrorCode::InternalServerError: return Localize("internal_server_error");
        case ErrorCode::ServiceUnavailable: return Localize("under_maintenance");
        case ErrorCode::BadVersion: return Localize("bad_version");
        case ErrorCode::ContentsVersionUp: return Localize("contents_version_up");
        case ErrorCode::MasterDataVersionUp: return Localize("master_data_version_up");
        default: return LocalizeFormat("undefined_error", error);
    }
}

}  // namespace

ApiResponse<> CreateInHttpError() {
    return Create(ErrorCode::ApiLoadError, "failed_to_get_data_retryable");
}

// The HTTP status selects the error but is not stored in the response: 502, for example, becomes
// `Undefined` with status 0.
ApiResponse<> CreateInHttpStatusError(int httpStatus) {
    switch (httpStatus) {
        case 400: return Create(ErrorCode::InvalidRequest, "invalid_request");
        case 401: return Create(ErrorCode::InvalidUser, "user_not_found");
        case 404: return Create(ErrorCode::ApiNotFound, "api_not_found");
        case 500: return Create(ErrorCode::InternalServerError, "internal_server_error");
        case 503: return Create(ErrorCode::ServiceUnavailable, "under_maintenance");
        default: return Create(ErrorCode::Undefined, "undefined_error_status");
    }
}

ApiResponse<> CreateInServerTimeout() {
    return Create(ErrorCode::ServerTimeout, "server_timeout");
}

ApiResponse<> CreateInDataCorruption() {
    return Create(ErrorCode::InparsableResponse, "failed_to_get_data_retryable");
}

// Only code and text are copied. Status and token stay behind, so an update command that fails
// this way does not take over a token from the cause.
ApiResponse<> CreateInFailureOf(const ApiResponse<>& cause) {
    ApiResponse<> response;
    response.SetError(cause.error, cause.message);
    return response;
}

void SetApiErrorInfo(ApiResponse<>& response) {
    // A status of 304 or an existing message ends here, while a 400 with an empty message goes on
    // to get its text.
    if (response.status < FirstFailureStatus || response.Success() || !response.message.isEmpty()) return;

    // A failing status must not keep `NoError`, or the code would contradict the status.
    if (response.error == ErrorCode::NoError) {
        response.error = ErrorCode::Undefined;
        response.message = "Undefined";
    } else {
        response.message = MessageOf(response.error);
    }
}

}  // namespace velmor::ApiErrors
