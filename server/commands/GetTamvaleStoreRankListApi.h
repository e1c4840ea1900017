#pragma once

#include "model/records/TTamvaleStoreRank.h"
#include "model/types/TamvaleRound.h"
#include "server/commands/TamvaleRankApiBase.h"

namespace velmor {

/// A car's place in one MVP award.
struct MVPRank {
    int car_id = 0;
    int rank = 0;
    int count = 0;
    VELMOR_FIELDS(car_id, rank, count)
};

struct GetTamvaleStoreRankListData {
    OptionalList<TTamvaleStoreRank> ranks;
    std::optional<TTamvaleStoreRank> challenge_mvp_car;
    std::optional<TTamvaleStoreRank> update_mvp_car;
    OptionalList<TTamvaleStoreRank> own_ranks;
    OptionalList<MVPRank> challenge_ranks;
    OptionalList<MVPRank> update_ranks;
    VELMOR_FIELDS(ranks, challenge_mvp_car, update_mvp_car, own_ranks, challenge_ranks, update_ranks)

    /// The best first; absent when the answer's list is.
    OptionalList<TTamvaleStoreRank> Ranks() const;
    OptionalList<TTamvaleStoreRank> OwnRanks() const;
    /// The leader and the holders of the two awards, each car once, the unranked last.
    OptionalList<TTamvaleStoreRank> MVPRanks() const;
    OptionalList<TTamvaleStoreRank> GetTamvaleInStoreRanks(bool isMyCarOnly, bool isMVPCarOnly) const;
};

/// Reads the ranking inside one store of a tournament, with each car's standing in the two MVP awards.
class GetTamvaleStoreRankListApi : public TamvaleRankApiBase<GetTamvaleStoreRankListData> {
public:
    GetTamvaleStoreRankListApi(ApiId eventId, TamvaleRound round, const QString& storeId, ApiId carId = -1);
};

}  // namespace velmor
