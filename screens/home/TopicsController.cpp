/*
 * Fills the news list from the stored records, then asks the server and fills it again once a
 * valid answer has come. A change of tab goes through `UpdateView` too, but sends no request.
 */
#include "screens/home/TopicsController.h"

#include "server/Api.h"
#include "server/commands/GetMstTopicsApi.h"

namespace velmor {

void TopicsController::Start() {
    VelmorSceneControllerBase::Start();
    UpdateView();
    Run(Refresh());
}

Routine TopicsController::Refresh() {
    if (ValidateApiResponse(co_await Api::CallWithLoading(GetMstTopicsApi{}))) UpdateView();
}

void TopicsController::UpdateView() {
    // The rows are made anew on each pass: one that had held a vote would go on treating taps as
    // the vote's.
    itemContainer.Clear();
    itemContainer.ScrollToTop();
    if (const auto vote = TTopicsVote::GetTopicsVote()) itemContainer.Add().Initialize(*vote);
    for (const TTopics& topic : OrderByDescending(TTopics::FindAllByType(ChosenType()), &TTopics::date))
        itemContainer.Add().Initialize(topic, detailView);
    noDataText.SetActive(itemContainer.Empty());
}

TopicsType TopicsController::ChosenType() const {
    switch (toggles.Index()) {
        case 1: return TopicsType::News;
        case 2: return TopicsType::Future;
        case 3: return TopicsType::MaintenanceAndBug;
        // Index 0, and any index without a case of its own, lists every type.
        default: return TopicsType::All;
    }
}

}  // namespace velmor
