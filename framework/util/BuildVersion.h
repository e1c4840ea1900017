#pragma once

#include "platform/device/DeviceInfo.h"

namespace velmor::BuildVersion {

/// The installed app's version code in decimal.
inline QString GetBuildVersion() {
    return QString::number(DeviceInfo::Instance().versionCode);
}

}  // namespace velmor::BuildVersion
