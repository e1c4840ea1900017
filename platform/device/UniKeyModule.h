#pragma once

#include "platform/core/Log.h"

/// The app's own native library.
namespace velmor::UniKeyModule {

/// Discards what the phone's native map has kept from earlier runs. The desktop's map keeps nothing.
inline void ResetGoogleMapData() {
    Log::Info(">>> ResetGoogleMapData:desktop");
}

}  // namespace velmor::UniKeyModule
