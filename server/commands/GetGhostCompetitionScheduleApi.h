/*
 * Fetches the schedules of the ghost competitions and replaces the stored set with them. The
 * request names no competition, and the handler passes the list on as it came, without filtering
 * or sorting it.
 */
#pragma once

#include "model/records/TGhostCompetitionSchedule.h"
#include "server/ApiCommand.h"

namespace velmor {

struct GetGhostCompetitionScheduleData {
    OptionalList<TGhostCompetitionSchedule> ghost_competitions;
    VELMOR_FIELDS(ghost_competitions)
};

/// Refreshes the schedules of the ghost competitions.
class GetGhostCompetitionScheduleApi : public AuthenticateApiBase<GetGhostCompetitionScheduleData> {
public:
    GetGhostCompetitionScheduleApi() : AuthenticateApiBase("GetGhostCompetitionSchedule") {
        OnData([](const GetGhostCompetitionScheduleData& data) {
            TGhostCompetitionSchedule::ReplaceAll(data.ghost_competitions);
        });
    }
};

}  // namespace velmor
