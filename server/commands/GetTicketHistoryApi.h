#pragma once

#include "model/records/TTicketHistory.h"
#include "server/ApiCommand.h"

namespace velmor {

struct GetTicketHistoryData {
    OptionalList<TTicketHistory> ticket_histories;
    VELMOR_FIELDS(ticket_histories)

    /// As many as a history shows, the newest first.
    std::vector<TTicketHistory> TicketHistories() const;
};

/// Refreshes the history of the player's tickets.
class GetTicketHistoryApi : public AuthenticateApiBase<GetTicketHistoryData> {
public:
    GetTicketHistoryApi() : AuthenticateApiBase("GetTicketHistory") {
        OnData([](const GetTicketHistoryData& data) { TTicketHistory::ReplaceAll(data.ticket_histories); });
    }
};

}  // namespace velmor
