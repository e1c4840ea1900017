#pragma once

#include "server/ApiCommand.h"

namespace velmor {

struct GetSingleSignOnCodeData {
    QString sso_code;
    VELMOR_FIELDS(sso_code)
};

/// Asks for the code that a purchase page signs the player in with.
class GetSingleSignOnCodeApi : public AuthenticateApiBase<GetSingleSignOnCodeData> {
public:
    GetSingleSignOnCodeApi() : AuthenticateApiBase("GetSingleSignOnCode") {}
};

}  // namespace velmor
