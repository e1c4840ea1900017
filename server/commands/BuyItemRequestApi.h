#pragma once

#include "model/types/InAppItemType.h"
#include "server/ApiCommand.h"

namespace velmor {

struct BuyItemRequestData {
    QString redirect_url;
    VELMOR_FIELDS(redirect_url)
};

/// Asks for the page on which an item is paid for.
class BuyItemRequestApi : public UpdateApiBase<BuyItemRequestData> {
public:
    BuyItemRequestApi(InAppItemType itemType, ApiId carId, const QString& ssoCode) : UpdateApiBase("BuyItemRequest") {
        Parameter("item_id", itemType);
        Parameter("car_id", carId);
        Parameter("sso_code", ssoCode);
    }
};

}  // namespace velmor
