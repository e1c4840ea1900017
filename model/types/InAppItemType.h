#pragma once

namespace velmor {

/// What the shop sells.
enum class InAppItemType { LoseShield, LoseCancel, Fulltune, None = 999 };

}  // namespace velmor
