#pragma once

#include "model/types/ScratcCategory.h"
#include "server/ApiCommand.h"

namespace velmor {

struct SendScratchItemData {};

/// Sends a prize to the arcade.
class SendScratchItemApi : public UpdateApiBase<SendScratchItemData> {
public:
    SendScratchItemApi(ApiId scratchId, ScratcCategory categoryId, int itemId) : UpdateApiBase("SendScratchItem") {
        Parameter("scratch_id", scratchId);
        Parameter("category_id", categoryId);
        Parameter("item_id", itemId);
    }
};

}  // namespace velmor
