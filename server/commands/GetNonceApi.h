#pragma once

#include "server/ApiCommand.h"

namespace velmor {

struct GetNonceData {
    QString nonce;
    VELMOR_FIELDS(nonce)
};

/// Asks for the one-time value that a sign-up signs.
class GetNonceApi : public PlainApiBase<GetNonceData> {
public:
    GetNonceApi() : PlainApiBase("GetNonce") {}
};

}  // namespace velmor
