#pragma once

#include "framework/util/Location.h"
#include "platform/engine/Routine.h"

namespace velmor::VelmorUtil {

/// Reads the phone's position once, waiting up to 20 seconds. When there is none it tells the player why.
Task<std::optional<Location>> GetUserLocation();

}  // namespace velmor::VelmorUtil
