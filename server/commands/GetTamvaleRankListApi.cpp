/*
 * Requests a tournament's store ranking with the parameters that fit the round, then stores the
 * rows. Before they are stored, the handler looks up the schedule and marks the stores that
 * passed, provided the round is finished. If the schedule is unknown or the round still runs, the
 * rows are stored without this step.
 */
#include "server/commands/GetTamvaleRankListApi.h"

#include "framework/config/VelmorConfig.h"
#include "model/records/TTamvaleSchedule.h"
#include "model/store/ListQueries.h"

namespace velmor {
namespace {

int NumberOfPassingStores(TamvaleRound round) {
    if (TTamvaleSchedule::IsQualifying(round)) return VelmorConfig::MaxNumberOfStoresPassedTamvaleQualifyingRound;
    // Rounds other than the qualifying ones and the region final have no passing places, so no
    // store gets marked in them.
    return round == TamvaleRound::RegionFinal ? VelmorConfig::MaxNumberOfStoresPassedTamvaleRegionFinalRound : 0;
}

void MarkPassedStores(std::vector<TTamvaleRank>& ranks, TamvaleRound round) {
    int places = NumberOfPassingStores(round);
    for (auto& row : ranks) {
        // Places are given out in the order of the rows, and a default store uses none up. With
        // two places and the rows A, default, B, C, the stores A and B pass.
        row.isRoundPassed = places > 0 && !row.IsDefaultStore();
        if (row.isRoundPassed) --places;
    }
}

}  // namespace

OptionalList<TTamvaleRank> GetTamvaleRankListData::Ranks() const {
    return OrderBy(ranks, &TTamvaleRank::rank);
}

GetTamvaleRankListApi::GetTamvaleRankListApi(TamvaleApiType apiType, ApiId eventId, TamvaleRound round,
                                             const QString& storeId, int regionId, float latitude, float longitude,
                                             ApiId carId)
    : TamvaleRankApiBase(apiType, eventId, round, storeId, carId) {
    if (apiType != TamvaleApiType::Store || TTamvaleSchedule::IsQualifying(round)) {
        OptionalParameter("store_id", storeId);
    } else if (round == TamvaleRound::RegionFinal && regionId > 0) {
        Parameter("region_id", regionId);
    } else if (round == TamvaleRound::RegionFinal) {
        if (latitude != -1) Parameter("latitude", latitude);
        if (longitude != -1) Parameter("longitude", longitude);
    }

    // The event and round are captured by value because the handler runs after the constructor's
    // arguments are gone.
    OnData([eventId, round](GetTamvaleRankListData& data) {
        const auto schedule = TTamvaleSchedule::FindByScheduleId(eventId);
        if (schedule && schedule->IsFinishedRound(round)) MarkPassedStores(data.ranks, round);
        TTamvaleRank::ReplaceAll(data.ranks);
    });
}

}  // namespace velmor
