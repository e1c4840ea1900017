#pragma once

#include "model/records/TVsOverseaAvatarSchedule.h"
#include "server/ApiCommand.h"

namespace velmor {

struct GetVsOverseaAvatarScheduleData {
    OptionalList<TVsOverseaAvatarSchedule> competitions;
    VELMOR_FIELDS(competitions)
};

/// Refreshes the schedules of the battles against other regions.
class GetVsOverseaAvatarScheduleApi : public AuthenticateApiBase<GetVsOverseaAvatarScheduleData> {
public:
    GetVsOverseaAvatarScheduleApi() : AuthenticateApiBase("GetVsOverseaAvatarSchedule") {
        OnData([](const GetVsOverseaAvatarScheduleData& data) {
            TVsOverseaAvatarSchedule::ReplaceAll(data.competitions);
        });
    }
};

}  // namespace velmor
