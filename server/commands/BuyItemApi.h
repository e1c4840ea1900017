#pragma once

#include "server/ApiCommand.h"

namespace velmor {

struct BuyItemData {};

/// Buys an item for a car.
class BuyItemApi : public UpdateApiBase<BuyItemData> {
public:
    BuyItemApi(ApiId id, ApiId carId) : UpdateApiBase("BuyItem") {
        Parameter("id", id);
        Parameter("car_id", carId);
    }
};

}  // namespace velmor
