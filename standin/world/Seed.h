#pragma once

#include "standin/world/State.h"
#include "standin/world/World.h"

namespace standin {

/// A new world: the two presets, and a dozen other players, eight of them the veteran's friends.
State SeedState(const WorldOptions& options);

QString PresetUniqueId(const WorldOptions& options, Preset preset);

/// The card of someone who has played for a few weeks.
Card MakeStarterCard(State& state, const QString& accessCode);

}  // namespace standin
