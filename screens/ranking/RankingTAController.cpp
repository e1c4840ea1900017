/*
 * Loads the time attack ranking when the scene starts: the stored filters are read into members,
 * the header is filled from them, and a coroutine then asks the server for one zone of ranks and
 * hands the rows to the list. `LoadFilteringData` has to come first, since the header and the
 * request both read those members.
 */
#include "screens/ranking/RankingTAController.h"

#include "model/VelmorUtil.h"
#include "screens/ranking/RankingKeys.h"
#include "server/Api.h"
#include "server/commands/GetRankListApi.h"

namespace velmor {

namespace {

constexpr RankingType type = RankingType::Timeattack;

}

void RankingTAController::Start() {
    RankingControllerBase::Start();
    RankingKeys::rankType.Set(type);
    LoadFilteringData();
    filterView->InitializeForTA(caurseId, model, rankCatogoryIndex, registeredArea);
    Run(GetRanking());
}

void RankingTAController::LoadFilteringData() {
    caurseId = RankingKeys::courseId.Get();
    registeredArea = RankingKeys::registeredArea.Get();
    makerId = RankingKeys::makerId.Get();
    model = RankingKeys::model.Get();
    rankCatogoryIndex = RankingKeys::Zone(type);
    isMyCar = RankingKeys::selfCar.Get();
    selfToggle.SetIsOn(isMyCar);
}

Routine RankingTAController::GetRanking() {
    const auto [startRank, endRank] = VelmorUtil::RankingScope(type, rankCatogoryIndex);
    // With no model chosen, the request carries `RankingKeys::none` as the model id.
    const int modelId = FieldOr(model, &MCarModel::model_id, RankingKeys::none);
    const auto response = co_await Api::CallWithLoading(
        GetRankListApi(caurseId, registeredArea, makerId, modelId, selfToggle.IsOn(), startRank, endRank));
    ValidateApiResponse(response);
    listView->ShowCars(type, response.data.GetTimeAttackRanks(startRank), *pictureView);
}

}  // namespace velmor
