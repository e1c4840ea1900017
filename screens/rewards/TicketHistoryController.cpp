/*
 * Fetches the ticket history once at the start and lists it.
 */
#include "screens/rewards/TicketHistoryController.h"

#include "server/Api.h"
#include "server/commands/GetTicketHistoryApi.h"

namespace velmor {

void TicketHistoryController::Start() {
    VelmorSceneControllerBase::Start();
    Run(Refresh());
}

Routine TicketHistoryController::Refresh() {
    const auto response = co_await Api::CallWithLoading(GetTicketHistoryApi{});
    if (ValidateApiResponse(response)) {
        for (const TTicketHistory& entry : response.data.TicketHistories()) rows.Add().Initialize(entry);
    }
    // Runs after a failed answer too, so the text then shows over an empty list.
    noDataText.SetActive(rows.Empty());
}

}  // namespace velmor
