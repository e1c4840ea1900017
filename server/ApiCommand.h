#pragma once

#include <stdexcept>

#include "platform/engine/Callback.h"
#include "server/ApiRequest.h"

namespace velmor {

/// A command whose answer carries the record `T`. A command class derives from one of the four kinds below, and its
/// constructor declares the rest: the parameters, and at most one handler, which stores what the answer brings.
template <class T>
class ApiCommand : public ApiRequest {
public:
    using ApiCallback = Callback<const ApiResponse<T>&>;

    /// The same command with a callback for its own response, which runs after the handler. There is no call when an
    /// earlier command of the batch fails, and a second one when the batch is resent after a master-data refresh.
    [[nodiscard]] ApiCommand Then(ApiCallback then) const {
        ApiCommand command = *this;
        command.callback = [then = std::move(then)](const ApiResponse<>& response) {
            then(static_cast<const ApiResponse<T>&>(response));
        };
        return command;
    }

protected:
    ApiCommand(const char* name, Kind kind) : ApiRequest(name, kind, &Read) {}

    /// Handles the record of a 200 or 304. A 304 without one changes nothing; a 200 without one is error 20000.
    template <class Handler>
    void OnData(Handler handle) {
        handler = [handle](ApiResponse<>& response) {
            if (T* data = DataOf(response)) handle(*data);
        };
    }

    /// The same for a 200 alone.
    template <class Handler>
    void OnNewData(Handler handle) {
        handler = [handle](ApiResponse<>& response) {
            if (response.SuccessAndNewData()) handle(*DataOf(response));
        };
    }

    /// Handles every 200 or 304; the record is blank when none came.
    template <class Handler>
    void OnSuccess(Handler handle) {
        handler = [handle](ApiResponse<>& response) { handle(static_cast<ApiResponse<T>&>(response).data); };
    }

private:
    static Response Read(const ApiResponse<>& outcome, const JsonValue* data) {
        auto response = std::make_shared<ApiResponse<T>>(outcome);
        response->hasData = data != nullptr;
        if constexpr (!std::is_empty_v<T>) {
            if (data) Json::Read(*data, response->data);
        }
        return response;
    }

    static T* DataOf(ApiResponse<>& success) {
        auto& response = static_cast<ApiResponse<T>&>(success);
        if (response.HasData()) return &response.data;
        if (response.SuccessAndNewData()) throw std::runtime_error("it carries no data");
        return nullptr;
    }
};

/// A command that needs no session.
template <class T>
class PlainApiBase : public ApiCommand<T> {
protected:
    explicit PlainApiBase(const char* name) : ApiCommand<T>(name, ApiRequest::Kind::Plain) {}
};

/// A command that needs the session.
template <class T>
class AuthenticateApiBase : public ApiCommand<T> {
protected:
    explicit AuthenticateApiBase(const char* name) : ApiCommand<T>(name, ApiRequest::Kind::Session) {}
};

/// A session command that spends the one-time update token. The token is read when the command is built, so build it
/// right before it is sent, and anew for a retry.
template <class T>
class UpdateApiBase : public ApiCommand<T> {
protected:
    explicit UpdateApiBase(const char* name) : ApiCommand<T>(name, ApiRequest::Kind::Update) {}
};

/// A session command that asks for a master table, last refreshed at `timestamp`.
template <class T>
class MasterApiBase : public AuthenticateApiBase<T> {
protected:
    MasterApiBase(const char* name, qint64 timestamp) : AuthenticateApiBase<T>(name) {
        this->SetMasterTimestamp(timestamp);
    }
};

}  // namespace velmor
