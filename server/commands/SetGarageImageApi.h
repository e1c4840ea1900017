#pragma once

#include "server/ApiCommand.h"

namespace velmor {

struct SetGarageImageData {};

/// Makes a picture of the album the car's garage image.
class SetGarageImageApi : public AuthenticateApiBase<SetGarageImageData> {
public:
    SetGarageImageApi(ApiId carId, const QString& imageUuid) : AuthenticateApiBase("SetGarageImage") {
        Parameter("car_id", carId);
        Parameter("image_uuid", imageUuid);
    }
};

}  // namespace velmor
