/*
 * Gathers the description of the device from `DeviceInfo` and the build's configuration. Each
 * field is text, so the device type and the version number are converted here.
 */
#include "server/commands/DeviceFields.h"

#include "framework/config/BaseConfig.h"
#include "platform/device/DeviceInfo.h"

namespace velmor {
namespace {

QString NameOf(DeviceInfo::DeviceType type) {
    switch (type) {
        case DeviceInfo::DeviceType::Handheld: return "Handheld";
        case DeviceInfo::DeviceType::Console: return "Console";
        case DeviceInfo::DeviceType::Desktop: return "Desktop";
        case DeviceInfo::DeviceType::Unknown: break;
    }
    // Stands after the switch instead of in a `default`, so that compilers can still warn about a
    // device type without a case.
    return "Unknown";
}

}  // namespace

DeviceFields DeviceFields::OfThisDevice() {
    const auto& device = DeviceInfo::Instance();
    return {
        .device_token = device.uniqueId,
        .device_info = device.model,
        .os_version = device.operatingSystem,
        .device_type = NameOf(device.type),
        .app_version = QString::number(BaseConfig::AppVersion),
        .platform = "android",
    };
}

}  // namespace velmor
