#pragma once

#include <array>

namespace velmor {

/// The errors that call for another attempt, and for loading the scene again. At present no error does by itself.
inline constexpr std::array<int, 0> RetryableCodes{};
inline constexpr std::array<int, 0> SceneReloadCodes{};

}  // namespace velmor
