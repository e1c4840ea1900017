#pragma once

#include <QString>

#include "platform/device/Device.h"

namespace velmor {

/// What the system says about the device and about the app installed on it.
struct DeviceInfo : Device<DeviceInfo> {
    enum class DeviceType { Unknown, Handheld, Console, Desktop };

    static std::unique_ptr<DeviceInfo> MakeDesktop();

    /// The same in every run on this device.
    QString uniqueId;
    QString model;
    QString operatingSystem;
    DeviceType type = DeviceType::Unknown;

    QString versionName;
    int versionCode = 0;
};

}  // namespace velmor
