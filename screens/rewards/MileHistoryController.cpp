/*
 * Fills a list of earned miles twice: from the stored records when the scene starts, and again
 * after a valid server answer.
 */
#include "screens/rewards/MileHistoryController.h"

#include "server/Api.h"
#include "server/commands/GetMileHistoryApi.h"

namespace velmor {

void MileHistoryController::Start() {
    VelmorSceneControllerBase::Start();
    UpdateView();
    Run(Refresh());
}

Routine MileHistoryController::Refresh() {
    if (ValidateApiResponse(co_await Api::CallWithLoading(GetMileHistoryApi{}))) UpdateView();
}

void MileHistoryController::UpdateView() {
    // Both passes add every row anew, so without this clearing the second would repeat the
    // first's.
    itemContainer.Clear();
    for (const TMileHistory& entry : TMileHistory::GetMileHistorySortByDate()) itemContainer.Add().Initialize(entry);
    noDataText.SetActive(itemContainer.Empty());
}

}  // namespace velmor
