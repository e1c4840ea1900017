#pragma once

#include "standin/world/Call.h"

namespace standin {

/// Gives the sender miles and whatever they earn, and lists the latter as "compensations".
Json EarnMiles(const Call& call, int miles, const Words& reason);

}  // namespace standin
