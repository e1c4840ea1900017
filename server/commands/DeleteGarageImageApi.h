#pragma once

#include "server/ApiCommand.h"

namespace velmor {

struct DeleteGarageImageData {};

/// Takes away a car's garage image.
class DeleteGarageImageApi : public AuthenticateApiBase<DeleteGarageImageData> {
public:
    explicit DeleteGarageImageApi(ApiId carId) : AuthenticateApiBase("DeleteGarageImage") {
        Parameter("car_id", carId);
    }
};

}  // namespace velmor
