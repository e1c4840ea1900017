#pragma once

#include "tests/support/Rig.h"

namespace velmor {

/// Logs a preset account in without a screen, and leaves the phone as it is once the player has been to the top page
/// and dealt with its presents and notices.
void BecomeSettledPlayer(Rig& rig, Rig::Preset preset);

}  // namespace velmor
