/*
 * Filters a check-in's rewards by type. Both finders return new lists and leave `compensations` as
 * it is; licence materials come only from `FindType`.
 */
#include "server/commands/CheckInApi.h"

#include "model/store/ListQueries.h"

namespace velmor {

std::vector<MileCompensation> CheckInData::FindType(MileCompensationType type) const {
    return Where(compensations, [type](const auto& reward) { return reward.type == type; });
}

std::vector<MileCompensation> CheckInData::FindTicket() const {
    return Where(compensations,
                 [](const auto& reward) { return reward.type != MileCompensationType::LicenseMaterial; });
}

}  // namespace velmor
