/*
 * Builds the ranking requests and prepares the received rows for display. Each longer constructor
 * first delegates to the one that sets the ranking type, then adds the parameters of its own kind
 * of ranking. The list methods start from Ranks, which sorts a copy, so the answer itself stays
 * unchanged and they can be called in any order.
 */
#include "server/commands/GetRankListApi.h"

#include "model/store/ListQueries.h"

namespace velmor {
namespace {

OptionalList<TRank> OwnOrTop(const OptionalList<TRank>& ranks, bool isOwnOnly, int lastRank) {
    // A rank of 0 or less is dropped in both modes. With lastRank 50, a player's car at rank 73 is
    // kept in the own list but not in the top list.
    return Where(ranks,
                 [=](const TRank& row) { return row.rank > 0 && (isOwnOnly ? row.is_my_car : row.rank <= lastRank); });
}

}  // namespace

OptionalList<TRank> GetRankListData::Ranks() const {
    return OrderBy(ranks, &TRank::rank);
}

OptionalList<TRank> GetRankListData::GetTimeAttackRanks(int startRank) const {
    auto rows = Ranks();
    // Overwrites the received ranks by position: with startRank 11, the ranks 11, 11, 13 become
    // 11, 12, 13. The number is right only if startRank is the one the window was requested with.
    for (auto& row : rows) row.rank = startRank++;
    return rows;
}

OptionalList<TRank> GetRankListData::GetVsOtherRegionGhostRanks(bool isMyStoreOnly) const {
    return OwnOrTop(Ranks(), isMyStoreOnly, NumberOfRegionGhostRank);
}

OptionalList<TRank> GetRankListData::GetVsOtherRegionGhostInStoreRanks(bool isMyCarOnly) const {
    return OwnOrTop(Ranks(), isMyCarOnly, NumberOfInStoreRank);
}

GetRankListApi::GetRankListApi(RankingType type) : AuthenticateApiBase("GetRankList") {
    Parameter("type", type);
}

GetRankListApi::GetRankListApi(int courseId, int registeredArea, int makerId, int modelId, bool isMyCar, int startRank,
                               int endRank)
    : GetRankListApi(RankingType::Timeattack) {
    Parameter("course_id", courseId);
    OptionalParameter("registered_area", registeredArea);
    OptionalParameter("maker_id", makerId);
    OptionalParameter("model_id", modelId);
    Parameter("is_my_car", isMyCar);
    Window(startRank, endRank);
}

GetRankListApi::GetRankListApi(ApiId eventId, bool isMyCar, int startRank, int endRank)
    : GetRankListApi(RankingType::GhostCompetition) {
    Competition(eventId, isMyCar);
    Window(startRank, endRank);
}

GetRankListApi::GetRankListApi(ApiId eventId, bool isMyCar) : GetRankListApi(RankingType::VsOtherRegionGhost) {
    Competition(eventId, isMyCar);
}

GetRankListApi::GetRankListApi(ApiId eventId, const QString& shopId, bool isMyCar)
    : GetRankListApi(RankingType::VsOtherRegionGhostInStore) {
    Competition(eventId, isMyCar);
    Parameter("store_id", shopId);
}

void GetRankListApi::Competition(ApiId eventId, bool isMyCar) {
    Parameter("competition_id", eventId);
    Parameter("is_my_car", isMyCar);
}

void GetRankListApi::Window(int startRank, int endRank) {
    Parameter("rank_offset", startRank);
    // Both ends count, hence the 1: ranks 11 to 20 give offset 11 and limit 10.
    Parameter("rank_limit", endRank - startRank + 1);
}

}  // namespace velmor
