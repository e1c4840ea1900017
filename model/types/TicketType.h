#pragma once

namespace velmor {

/// What a ticket is good for.
enum class TicketType { ChangeName, Continue, Fulltune, Create600Power, Mile, Bgm };

}  // namespace velmor
