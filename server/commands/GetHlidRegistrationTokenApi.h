#pragma once

#include "server/ApiCommand.h"

namespace velmor {

struct GetHlidRegistrationTokenData {
    QString token;
    VELMOR_FIELDS(token)
};

/// Asks for the one-time token of the maker account's sign-up and login pages.
class GetHlidRegistrationTokenApi : public AuthenticateApiBase<GetHlidRegistrationTokenData> {
public:
    GetHlidRegistrationTokenApi() : AuthenticateApiBase("GetHlidRegistrationToken") {}
};

}  // namespace velmor
