#pragma once

#include "framework/loaders/ResourceManager.h"
#include "model/types/TicketType.h"

namespace velmor {

/// The small picture of a kind of ticket; none for an unknown kind.
Task<Sprite> LoadTicketThumbnail(TicketType type);

}  // namespace velmor
