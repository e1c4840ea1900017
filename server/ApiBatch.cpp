#include "server/ApiBatch.h"

namespace velmor {
namespace {

/// The object whose one member `name` is the list of `texts`, each of them JSON already.
QByteArray CreateJson(const QByteArrayList& texts, const QByteArray& name) {
    return "{\"" + name + "\":[" + texts.join(',') + "]}";
}

}  // namespace

bool ApiBatch::HasAuthenticateApi() const {
    return std::ranges::any_of(requests, &ApiRequest::IsNeedAuth);
}

QByteArray ApiBatch::ToJsonCommand() const {
    QByteArrayList texts;
    for (const auto& request : requests) texts << request.ToJson();
    return CreateJson(texts, "commands");
}

}  // namespace velmor
