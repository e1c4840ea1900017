#pragma once

#include "platform/engine/Routine.h"

namespace velmor {

/// Ends once a new credential is on the disk. Until then it exists only in memory, so the player is told and retries.
Routine SaveAccount();

}  // namespace velmor
