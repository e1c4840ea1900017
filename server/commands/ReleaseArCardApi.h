#pragma once

#include "server/ApiCommand.h"

namespace velmor {

struct ReleaseArCardData {};

/// Unlinks the player's arcade card.
class ReleaseArCardApi : public AuthenticateApiBase<ReleaseArCardData> {
public:
    ReleaseArCardApi() : AuthenticateApiBase("ReleaseArCard") {}
};

}  // namespace velmor
