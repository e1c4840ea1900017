#pragma once

#include "server/ApiCommand.h"

namespace velmor {

struct GetAccountHandoverTokenData {
    /// What the phone logs in with once the restore is complete.
    QString unique_id;
    /// Carried by the restore page.
    QString token;
    VELMOR_FIELDS(unique_id, token)
};

/// Begins to restore an account on this phone.
class GetAccountHandoverTokenApi : public PlainApiBase<GetAccountHandoverTokenData> {
public:
    GetAccountHandoverTokenApi() : PlainApiBase("GetAccountHandoverToken") {}
};

}  // namespace velmor
