#pragma once

namespace velmor {

/// Who may see where the player last played.
enum class PlayVisibilityType { Private, FriendOnly, Public };

}  // namespace velmor
