#include "server/commands/LoginApi.h"

#include "server/Session.h"
#include "server/commands/DeviceFields.h"

namespace velmor {

LoginApi::LoginApi(const QString& uniqueId) : PlainApiBase("Login") {
    Parameter("unique_id", uniqueId);
    SetRequest(DeviceFields::OfThisDevice());
    OnSuccess([](LoginData& data) {
        Session::Open(data.session_id, data.key, data.token);
        data = {};
    });
}

}  // namespace velmor
