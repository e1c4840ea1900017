#pragma once

#include "model/records/TScratchItemBox.h"
#include "server/ApiCommand.h"

namespace velmor {

struct GetScratchItemBoxData {
    /// By the time the caller sees it, followed by the expired and the deleted ones, marked as such.
    OptionalList<TScratchItemBox> items;
    OptionalList<TScratchItemBox> expired_items;
    OptionalList<TScratchItemBox> deleted_items;
    VELMOR_FIELDS(items, expired_items, deleted_items)

    /// Sorts `items` itself, the latest deadline first.
    const OptionalList<TScratchItemBox>& ValidItems();
};

/// Refreshes the player's prizes.
class GetScratchItemBoxApi : public AuthenticateApiBase<GetScratchItemBoxData> {
public:
    GetScratchItemBoxApi();
};

}  // namespace velmor
