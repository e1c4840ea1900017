#pragma once

#include "server/ApiCommand.h"

namespace velmor {

struct RegisterArCardData {};

/// Links an arcade card to the player.
class RegisterArCardApi : public AuthenticateApiBase<RegisterArCardData> {
public:
    explicit RegisterArCardApi(const QString& accessCode) : AuthenticateApiBase("RegisterArCard") {
        Parameter("access_code", accessCode);
    }
};

}  // namespace velmor
