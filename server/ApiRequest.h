#pragma once

#include <functional>
#include <memory>

#include "server/ApiId.h"
#include "server/ApiResponse.h"

namespace velmor {

/// One command as a batch sees it: its request text, and what to do with its answer. The command classes only fill
/// this in and add no state, so any of them can be passed and stored as an `ApiRequest`.
class ApiRequest {
public:
    /// Points to the `ApiResponse<T>` of the command's own record.
    using Response = std::shared_ptr<ApiResponse<>>;

    const char* Name() const { return name; }
    bool IsNeedAuth() const { return kind != Kind::Plain; }
    QByteArray ToJson() const;

    /// A response without data.
    Response CreateResponse(const ApiResponse<>& outcome) const { return readResponse(outcome, nullptr); }
    /// A response with the record in `data`, unless that is null. Raises `JsonError`.
    Response ReadResponse(const ApiResponse<>& outcome, JsonValue data) const {
        return readResponse(outcome, data.IsNull() ? nullptr : &data);
    }

    /// Takes the update token, runs the command's handler and then the caller's callback. Returns what the callback
    /// was given, which is error 20000 when the handler could not use a successful answer.
    Response OnReceiveResponse(Response response) const;

protected:
    enum class Kind { Plain, Session, Update };
    using ResponseReader = Response (*)(const ApiResponse<>& outcome, const JsonValue* data);

    ApiRequest(const char* name, Kind kind, ResponseReader readResponse);

    /// Adds a member to the request; members go out in the order in which they are added.
    template <class Value>
    void Parameter(std::string_view member, const Value& value) {
        text.Name(member);
        Json::Write(text, value);
    }
    void Parameter(std::string_view member, ApiId id) { Parameter(member, static_cast<int>(id)); }
    /// Adds each field of `record`.
    template <Json::Record Record>
    void SetRequest(const Record& record) {
        Json::WriteMembers(text, record);
    }
    /// Leaves out an empty text.
    void OptionalParameter(std::string_view member, const QString& value);
    /// Leaves out -1.
    void OptionalParameter(std::string_view member, int value);
    void SetMasterTimestamp(qint64 timestamp);

    /// Runs for a successful answer, and raises when it cannot use it.
    std::function<void(ApiResponse<>&)> handler;
    std::function<void(const ApiResponse<>&)> callback;

private:
    const char* name;
    Kind kind;
    ResponseReader readResponse;
    /// The request object, still open for parameters.
    JsonWriter text;
};

}  // namespace velmor
