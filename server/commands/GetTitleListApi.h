#pragma once

#include "model/records/TTitleList.h"
#include "server/ApiCommand.h"

namespace velmor {

/// Refreshes one car's titles, stored under the car's id.
class GetTitleListApi : public AuthenticateApiBase<TTitleList> {
public:
    explicit GetTitleListApi(ApiId carId) : AuthenticateApiBase("GetTitleList") {
        Parameter("car_id", carId);
        OnData([](const TTitleList& row) { TTitleList::ReplaceById(row); });
    }
};

}  // namespace velmor
