/*
 * Builds the request from the stored ranking timestamp, then replaces the ranking row and sets the
 * timestamp to the server time once the answer is handled.
 */
#pragma once

#include "model/ServerTime.h"
#include "model/master/MRankings.h"
#include "server/ApiCommand.h"

namespace velmor {

/// Refreshes the ranking master.
class GetMstRankingsApi : public MasterApiBase<MRankings> {
public:
    GetMstRankingsApi() : MasterApiBase("GetMstRankings", MRankings::GetTimestamp()) {
        OnData([](const MRankings& row) {
            MRankings::ReplaceAll(row);
            MRankings::SetTimestamp(ServerTime::UnixTime());
        });
    }
};

}  // namespace velmor
