#pragma once

#include "platform/engine/Routine.h"

namespace velmor {

enum class Ease { Linear, OutQuad, InOutQuad, OutBack };

/// Hands `apply` the values from `from` to `to` over that much frame time: the first at once, the last exactly `to`.
Routine Tween(float from, float to, float seconds, std::function<void(float)> apply, Ease ease = Ease::OutQuad);

}  // namespace velmor
