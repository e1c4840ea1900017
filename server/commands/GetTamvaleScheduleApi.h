/*
 * Fetches the tournament schedules and replaces the stored ones with them. GetTamvaleRankListApi
 * looks its event up among these records to decide whether a round is finished.
 */
#pragma once

#include "model/records/TTamvaleSchedule.h"
#include "server/ApiCommand.h"

namespace velmor {

struct GetTamvaleScheduleData {
    OptionalList<TTamvaleSchedule> competitions;
    VELMOR_FIELDS(competitions)
};

/// Refreshes the schedules of the store tournaments.
class GetTamvaleScheduleApi : public AuthenticateApiBase<GetTamvaleScheduleData> {
public:
    GetTamvaleScheduleApi() : AuthenticateApiBase("GetTamvaleSchedule") {
        OnData([](const GetTamvaleScheduleData& data) { TTamvaleSchedule::ReplaceAll(data.competitions); });
    }
};

}  // namespace velmor
