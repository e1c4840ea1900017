#pragma once

#include "server/ApiCommand.h"
#include "server/records/MileCompensation.h"

namespace velmor {

struct CheckInData {
    QString store_id;
    QString name;
    int mile = 0;
    OptionalList<MileCompensation> compensations;
    VELMOR_FIELDS(store_id, name, mile, compensations)

    std::vector<MileCompensation> FindType(MileCompensationType type) const;
    /// Every reward that is not a licence material.
    std::vector<MileCompensation> FindTicket() const;
};

/// Checks the player in at a store.
class CheckInApi : public AuthenticateApiBase<CheckInData> {
public:
    CheckInApi(float latitude, float longitude, const QString& storeId) : AuthenticateApiBase("CheckIn") {
        Parameter("latitude", latitude);
        Parameter("longitude", longitude);
        Parameter("store_id", storeId);
    }
};

}  // namespace velmor
