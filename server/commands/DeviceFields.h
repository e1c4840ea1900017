#pragma once

#include "platform/codec/Json.h"

namespace velmor {

/// How the app describes the phone when it opens a session.
struct DeviceFields {
    QString device_token;
    QString device_info;
    QString os_version;
    QString device_type;
    QString app_version;
    QString platform;
    VELMOR_FIELDS(device_token, device_info, os_version, device_type, app_version, platform)

    static DeviceFields OfThisDevice();
};

}  // namespace velmor
