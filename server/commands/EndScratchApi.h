#pragma once

#include "server/ApiCommand.h"

namespace velmor {

struct EndScratchData {};

/// Reports that a card has been scratched.
class EndScratchApi : public AuthenticateApiBase<EndScratchData> {
public:
    explicit EndScratchApi(ApiId scratchId) : AuthenticateApiBase("EndScratch") { Parameter("scratch_id", scratchId); }
};

}  // namespace velmor
