#pragma once

#include "model/records/TCarDetail.h"
#include "server/ApiCommand.h"

namespace velmor {

/// Refreshes one car's detail, stored under the car's id.
class GetCarDetailApi : public AuthenticateApiBase<TCarDetail> {
public:
    explicit GetCarDetailApi(ApiId carId) : AuthenticateApiBase("GetCarDetail") {
        Parameter("car_id", carId);
        OnData([](const TCarDetail& row) { TCarDetail::ReplaceById(row); });
    }
};

}  // namespace velmor
