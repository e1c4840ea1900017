#pragma once

#include "server/ApiCommand.h"

namespace velmor {

struct DeleteCarData {};

/// Deletes one car that is reserved for deletion; the car -1 is all of them.
class DeleteCarApi : public UpdateApiBase<DeleteCarData> {
public:
    explicit DeleteCarApi(ApiId carId) : UpdateApiBase("DeleteCar") { OptionalParameter("car_id", carId); }
};

}  // namespace velmor
