#pragma once

#include "platform/codec/Json.h"
#include "server/ErrorCode.h"
#include "server/StatusCode.h"

namespace velmor {

template <class T = void>
struct ApiResponse;

/// What came of one command, whatever its record: the server's answer, or a failure that the app made itself. Every
/// `ApiResponse<T>` is one.
template <>
struct ApiResponse<void> {
    int status = 0;
    int error = ErrorCode::NoError;
    /// A text for the player.
    QString message;
    qint64 t = 0;
    /// The next update token.
    QString token;
    VELMOR_FIELDS(status, error, message, t, token)

    bool Success() const { return status == StatusCode::OK || status == StatusCode::MasterDataUpToDate; }
    bool SuccessAndNewData() const { return status == StatusCode::OK; }
    void SetError(int code, QString text) {
        error = code;
        message = std::move(text);
    }

    static ApiResponse CreateDummySuccessResponse() { return {.status = StatusCode::OK}; }
};

template <class T>
struct ApiResponse : ApiResponse<> {
    /// Blank unless the command succeeded and its answer carried the record.
    T data{};
    bool hasData = false;

    bool HasData() const { return hasData; }
};

}  // namespace velmor
