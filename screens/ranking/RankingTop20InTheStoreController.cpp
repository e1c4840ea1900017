/*
 * Shows one store and its cars. The event id and the store must already be in `RankingKeys`, as
 * the ranking of the stores leaves them; without either, the header is hidden and no request is
 * made. `GetRanking` runs at the start and again when the self switch changes, so a change asks
 * the server anew.
 */
#include "screens/ranking/RankingTop20InTheStoreController.h"

#include "screens/ranking/RankingEvents.h"
#include "server/commands/GetRankListApi.h"

namespace velmor {

void RankingTop20InTheStoreController::Start() {
    VelmorSceneControllerBase::Start();
    Run(GetRanking());
}

Routine RankingTop20InTheStoreController::GetRanking() {
    const int eventId = RankingKeys::overseaEventId.Get();
    const auto targetShop = RankingKeys::overseaStore.Get();
    if (eventId == RankingKeys::none || !targetShop) co_return headerView->SetActive(false);

    headerView->Initialize(*targetShop);
    const bool isMyCar = selfToggle.IsOn();
    const auto response =
        co_await RankingEvents::CallBeneathPopups(GetRankListApi(eventId, targetShop->store_id, isMyCar));
    ValidateApiResponse(response);
    listView->ShowCars(RankingType::VsOtherRegionGhostInStore, response.data.GetVsOtherRegionGhostInStoreRanks(isMyCar),
                       *pictureView);
}

}  // namespace velmor
