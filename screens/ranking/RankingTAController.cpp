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
    filterView->InitializeForTA(RankingKeys::courseId.Get(), RankingKeys::model.Get(), RankingKeys::Zone(type),
                                RankingKeys::registeredArea.Get());
    Run(GetRanking());
}

Routine RankingTAController::GetRanking() {
    const auto [startRank, endRank] = VelmorUtil::RankingScope(type, RankingKeys::Zone(type));
    const int modelId = FieldOr(RankingKeys::model.Get(), &MCarModel::model_id, RankingKeys::none);
    const auto response = co_await Api::CallWithLoading(
        GetRankListApi(RankingKeys::courseId.Get(), RankingKeys::registeredArea.Get(), RankingKeys::makerId.Get(),
                       modelId, selfToggle.IsOn(), startRank, endRank));
    ValidateApiResponse(response);
    listView->ShowCars(type, response.data.GetTimeAttackRanks(startRank), *pictureView);
}

}  // namespace velmor
