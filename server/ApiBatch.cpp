#include "server/ApiBatch.h"

namespace velmor {

bool ApiBatch::HasAuthenticateApi() const {
    return std::ranges::any_of(requests, &ApiRequest::IsNeedAuth);
}

QByteArray ApiBatch::ToJsonCommand() const {
    QByteArrayList texts;
    for (const auto& request : requests) texts << request.ToJson();
    return R"({"commands":[)" + texts.join(',') + "]}";
}

}  // namespace velmor
