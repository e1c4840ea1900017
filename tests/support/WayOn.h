#pragma once

#include "tests/support/Driver.h"

namespace velmor {

/// Whether the box that demands an update is open. It is meant to stay.
bool IsUpdateForced(const Driver& app);

/// The controls that a tap could reach now, if need be after scrolling.
std::vector<QQuickItem*> ReachableControls();

/// Does what a patient player does to get out of any situation: waits, answers pop-ups and goes back, until the top
/// page or the start screen is usable. Gives what the player is left looking at when there is no way on, else nothing.
std::optional<QString> FindDeadEnd(Driver& app);

}  // namespace velmor
