/*
 * Builds the update command that discards a scratch prize, named by scratch, category and item
 * together. Its answer has the same type as that of sending a prize.
 */
#pragma once

#include "model/types/ScratcCategory.h"
#include "server/ApiCommand.h"
#include "server/commands/SendScratchItemApi.h"

namespace velmor {

/// Throws a prize away.
class DeleteScratchItemApi : public UpdateApiBase<SendScratchItemData> {
public:
    DeleteScratchItemApi(ApiId scratchId, ScratcCategory categoryId, int itemId) : UpdateApiBase("DeleteScratchItem") {
        Parameter("scratch_id", scratchId);
        Parameter("category_id", categoryId);
        Parameter("item_id", itemId);
    }
};

}  // namespace velmor
