#pragma once

#include "model/records/TReservationCarDelete.h"
#include "server/ApiCommand.h"

namespace velmor {

struct GetReservationCarDeleteData {
    OptionalList<TReservationCarDelete> cars;
    VELMOR_FIELDS(cars)
};

/// Lists the cars that are reserved for deletion.
class GetReservationCarDeleteApi : public AuthenticateApiBase<GetReservationCarDeleteData> {
public:
    GetReservationCarDeleteApi() : AuthenticateApiBase("GetReservationCarDelete") {}
};

}  // namespace velmor
