#include "server/commands/DeviceFields.h"

#include "framework/config/BaseConfig.h"
#include "platform/device/DeviceInfo.h"

namespace velmor {

DeviceFields DeviceFields::OfThisDevice() {
    const auto& device = DeviceInfo::Instance();
    return {
        .device_token = device.uniqueId,
        .device_info = device.model,
        .os_version = device.operatingSystem,
        .device_type = device.type,
        .app_version = QString::number(BaseConfig::AppVersion),
        .platform = "android",
    };
}

}  // namespace velmor
