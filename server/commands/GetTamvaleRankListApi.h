#pragma once

#include "model/records/TTamvaleRank.h"
#include "model/types/TamvaleRound.h"
#include "server/commands/TamvaleRankApiBase.h"
#include "server/records/TamvaleApiType.h"

namespace velmor {

struct GetTamvaleRankListData {
    OptionalList<TTamvaleRank> ranks;
    VELMOR_FIELDS(ranks)

    /// The best first; absent when `ranks` is.
    OptionalList<TTamvaleRank> Ranks() const;
};

/// Refreshes the ranking of the stores in a tournament's round, and marks those that passed a finished one.
class GetTamvaleRankListApi : public TamvaleRankApiBase<GetTamvaleRankListData> {
public:
    /// The store picks the group of a qualifying round; the region, or failing that the position, that of a region
    /// final. A coordinate of -1 is unknown.
    GetTamvaleRankListApi(TamvaleApiType apiType, ApiId eventId, TamvaleRound round, const QString& storeId,
                          int regionId, float latitude = -1, float longitude = -1, ApiId carId = -1);
};

}  // namespace velmor
