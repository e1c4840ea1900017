#pragma once

#include "server/ApiCommand.h"

namespace velmor {

struct RegisterDeviceCodeData {};

/// Tells the server the phone's device code.
class RegisterDeviceCodeApi : public AuthenticateApiBase<RegisterDeviceCodeData> {
public:
    explicit RegisterDeviceCodeApi(const QString& deviceCode) : AuthenticateApiBase("RegisterDeviceCode") {
        Parameter("device_code", deviceCode);
    }
};

}  // namespace velmor
