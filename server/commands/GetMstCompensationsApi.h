/*
 * Sends the timestamp of the stored mile events with the request, then replaces the events and
 * moves the timestamp on.
 */
#pragma once

#include "model/ServerTime.h"
#include "model/master/MCompensation.h"
#include "server/ApiCommand.h"

namespace velmor {

struct GetMstCompensationsData {
    OptionalList<MCompensation> compensations;
    VELMOR_FIELDS(compensations)
};

/// Refreshes the mile events.
class GetMstCompensationsApi : public MasterApiBase<GetMstCompensationsData> {
public:
    GetMstCompensationsApi() : MasterApiBase("GetMstCompensations", MCompensation::GetTimestamp()) {
        OnData([](const GetMstCompensationsData& data) {
            // An absent list leaves both the rows and their timestamp as they were; an empty one
            // goes on to the replacement.
            if (data.compensations.IsAbsent()) return;
            MCompensation::ReplaceAll(data.compensations);
            MCompensation::SetTimestamp(ServerTime::UnixTime());
        });
    }
};

}  // namespace velmor
