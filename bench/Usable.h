#pragma once

#include <QString>

namespace velmor::bench {

/// Whether the player can use `scene`: it is the active one, no scene change or fade is under way, and no loading
/// overlay covers it.
bool IsUsable(const QString& scene);

}  // namespace velmor::bench
