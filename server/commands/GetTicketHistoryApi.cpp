#include "server/commands/GetTicketHistoryApi.h"

#include "framework/config/VelmorConfig.h"
#include "model/store/ListQueries.h"

namespace velmor {

std::vector<TTicketHistory> GetTicketHistoryData::TicketHistories() const {
    return Take(OrderByDescending(ticket_histories, &TTicketHistory::date), VelmorConfig::MaxNumberOfHistory);
}

}  // namespace velmor
