/*
 * Collects a command's parameters as JSON text while it is constructed, and later takes its
 * response through token, handler and callback.
 */
#include "server/ApiRequest.h"

#include "framework/config/BaseConfig.h"
#include "platform/core/Log.h"
#include "platform/engine/Guarded.h"
#include "server/ApiErrors.h"
#include "server/Temp.h"

namespace velmor {

ApiRequest::ApiRequest(const char* name, Kind kind, ResponseReader readResponse)
    : name(name), kind(kind), readResponse(readResponse) {
    text.BeginObject();
    Parameter("_name", QString(name));
    if (kind == Kind::Update) Parameter("token", Temp::Token());
}

QByteArray ApiRequest::ToJson() const {
    // Closing a copy leaves `text` open, so the same command can be written again for a resend.
    JsonWriter closed = text;
    closed.EndObject();
    return closed.Text();
}

ApiRequest::Response ApiRequest::OnReceiveResponse(Response response) const {
    // The token is stored first, even from a failed answer, so an update command built in the
    // handler or callback already carries the new one.
    if (kind == Kind::Update && !response->token.isEmpty()) Temp::SetToken(response->token);

    if (handler && response->Success()) {
        try {
            handler(*response);
        } catch (const std::exception& error) {
            Log::Error("The answer to {0} cannot be used: {1}", name, error.what());
            // `CreateResponse` keeps the command's own record type, which the cast in `Then`
            // relies on.
            response = CreateResponse(ApiErrors::CreateInDataCorruption());
        }
    }
    if (callback) Guarded([&] { callback(*response); });
    return response;
}

void ApiRequest::OptionalParameter(std::string_view member, const QString& value) {
    if (!value.isEmpty()) Parameter(member, value);
}

void ApiRequest::OptionalParameter(std::string_view member, int value) {
    if (value != -1) Parameter(member, value);
}

void ApiRequest::SetMasterTimestamp(qint64 timestamp) {
    Parameter("if_modified_since", static_cast<quint32>(BaseConfig::DisableDbServerCache ? 0 : timestamp));
}

}  // namespace velmor
