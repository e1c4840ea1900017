#pragma once

#include "server/ApiCommand.h"

namespace velmor {

struct HaveFullTuneCarData {
    bool result = false;
    VELMOR_FIELDS(result)
};

/// Asks whether the player has a fully tuned car.
class HaveFullTuneCarApi : public AuthenticateApiBase<HaveFullTuneCarData> {
public:
    HaveFullTuneCarApi() : AuthenticateApiBase("HaveFullTuneCar") {}
};

}  // namespace velmor
