#pragma once

#include "model/master/MScratch.h"
#include "server/ApiCommand.h"

namespace velmor {

/// Refreshes the lottery, and notes whether it is another one than the player saw last.
class GetMstScratchApi : public MasterApiBase<MScratch> {
public:
    GetMstScratchApi();
};

}  // namespace velmor
