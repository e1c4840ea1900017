#pragma once

#include "model/records/TTicket.h"
#include "server/ApiCommand.h"

namespace velmor {

struct GetTicketListData {
    OptionalList<TTicket> tickets;
    VELMOR_FIELDS(tickets)
};

/// Refreshes the player's tickets.
class GetTicketListApi : public AuthenticateApiBase<GetTicketListData> {
public:
    GetTicketListApi() : AuthenticateApiBase("GetTicketList") {
        OnData([](const GetTicketListData& data) { TTicket::ReplaceAll(data.tickets); });
    }
};

}  // namespace velmor
