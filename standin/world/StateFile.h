#pragma once

#include <optional>

#include "standin/world/State.h"

namespace standin {

/// None when there is no such file, or when it cannot be read; it is then set aside as "<file>.bad".
std::optional<State> LoadState(const QString& file);

/// Replaces the file as a whole. Raises `std::runtime_error` when that fails.
void SaveState(const State& state, const QString& file);

}  // namespace standin
