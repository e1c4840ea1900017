/*
 * Fetches the mile history and replaces the stored rows with the answer's list. The rows are
 * passed on in the order received, so sorting is left to the reader.
 */
#pragma once

#include "model/records/TMileHistory.h"
#include "server/ApiCommand.h"

namespace velmor {

struct GetMileHistoryData {
    OptionalList<TMileHistory> mile_histories;
    VELMOR_FIELDS(mile_histories)
};

/// Refreshes the history of the player's miles.
class GetMileHistoryApi : public AuthenticateApiBase<GetMileHistoryData> {
public:
    GetMileHistoryApi() : AuthenticateApiBase("GetMileHistory") {
        OnData([](const GetMileHistoryData& data) { TMileHistory::ReplaceAll(data.mile_histories); });
    }
};

}  // namespace velmor
