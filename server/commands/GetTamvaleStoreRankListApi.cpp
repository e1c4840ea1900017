/*
 * Requests the ranking inside one store and joins the two award lists to the car rows by car id.
 * FillAwards does this when the answer arrives, and the list methods then read the completed rows.
 * They return copies, so a caller can switch between all cars, own cars and award holders without
 * a new request.
 */
#include "server/commands/GetTamvaleStoreRankListApi.h"

#include "model/store/ListQueries.h"
#include "server/records/TamvaleApiType.h"

namespace velmor {
namespace {

using Row = TTamvaleStoreRank;

bool HasCar(const std::vector<Row>& rows, int carId) {
    return std::ranges::find(rows, carId, &Row::car_id) != rows.end();
}

void FillAward(const std::vector<MVPRank>& award, int carId, int& rank, int& count) {
    const auto place = std::ranges::find(award, carId, &MVPRank::car_id);
    // A car missing from the award list keeps the rank and count it already has.
    if (place == award.end()) return;
    rank = place->rank;
    count = place->count;
}

void FillAwards(GetTamvaleStoreRankListData& data) {
    // Without the main ranking nothing is filled in, not even the own rows or the two award cars.
    if (data.ranks.IsAbsent()) return;

    const auto fill = [&data](Row& row) {
        FillAward(data.challenge_ranks, row.car_id, row.challengeRank, row.challengeCount);
        FillAward(data.update_ranks, row.car_id, row.updateRank, row.updateCount);
    };
    std::ranges::for_each(data.ranks, fill);
    std::ranges::for_each(data.own_ranks, fill);
    if (data.challenge_mvp_car) fill(*data.challenge_mvp_car);
    if (data.update_mvp_car) fill(*data.update_mvp_car);
}

}  // namespace

OptionalList<Row> GetTamvaleStoreRankListData::Ranks() const {
    return OrderBy(ranks, &Row::rank);
}

OptionalList<Row> GetTamvaleStoreRankListData::OwnRanks() const {
    return OrderBy(own_ranks, &Row::rank);
}

OptionalList<Row> GetTamvaleStoreRankListData::MVPRanks() const {
    OptionalList<Row> rows = std::vector<Row>();
    const auto addHolder = [&rows](const Row& holder) {
        // Skips a holder without a valid car id, and one already listed, such as a leader who also
        // holds an award.
        if (holder.car_id > 0 && !HasCar(rows, holder.car_id)) rows.push_back(holder);
    };
    // Takes the first row with rank 1 only, so a second car tied for the lead is not added here.
    if (const auto leader = std::ranges::find(ranks, 1, &Row::rank); leader != ranks.end()) rows.push_back(*leader);
    if (challenge_mvp_car) addHolder(*challenge_mvp_car);
    // Relies on updateCount, which FillAwards copies from the update list; a holder with a count
    // of 0 is left out.
    if (update_mvp_car && update_mvp_car->updateCount > 0) addHolder(*update_mvp_car);
    // The pair puts rank 0 last, because false sorts before true: ranks 0, 7, 1 come out as 1, 7,
    // 0.
    return OrderBy(rows, [](const Row& row) { return std::pair(row.rank == 0, row.rank); });
}

OptionalList<Row> GetTamvaleStoreRankListData::GetTamvaleInStoreRanks(bool isMyCarOnly, bool isMVPCarOnly) const {
    if (!isMVPCarOnly) return isMyCarOnly ? OwnRanks() : Ranks();
    if (!isMyCarOnly) return MVPRanks();
    // With both filters on, the rows come from the player's own list and stay only if their car is
    // among the award rows. The capture builds that list once, not again for each row.
    return Where(OwnRanks(), [mvps = MVPRanks()](const Row& row) { return HasCar(mvps, row.car_id); });
}

GetTamvaleStoreRankListApi::GetTamvaleStoreRankListApi(ApiId eventId, TamvaleRound round, const QString& storeId,
                                                       ApiId carId)
    : TamvaleRankApiBase(TamvaleApiType::InStore, eventId, round, storeId, carId) {
    OptionalParameter("store_id", storeId);
    OptionalParameter("car_id", carId);
    OnData(FillAwards);
}

}  // namespace velmor
