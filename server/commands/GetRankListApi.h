#pragma once

#include "model/records/TRank.h"
#include "model/types/RankingType.h"
#include "server/ApiCommand.h"

namespace velmor {

struct GetRankListData {
    OptionalList<TRank> ranks;
    VELMOR_FIELDS(ranks)

    static constexpr int NumberOfRegionGhostRank = 50;
    static constexpr int NumberOfInStoreRank = 20;

    /// The best first. This and the lists below are absent when `ranks` is.
    OptionalList<TRank> Ranks() const;
    /// Renumbered from `startRank` on, without ties or gaps.
    OptionalList<TRank> GetTimeAttackRanks(int startRank) const;
    /// The top of the ranking, or the player's own rows wherever they rank.
    OptionalList<TRank> GetVsOtherRegionGhostRanks(bool isMyStoreOnly) const;
    OptionalList<TRank> GetVsOtherRegionGhostInStoreRanks(bool isMyCarOnly) const;
};

/// Reads a ranking of cars. A window runs from `startRank` to `endRank`, both included.
class GetRankListApi : public AuthenticateApiBase<GetRankListData> {
public:
    explicit GetRankListApi(RankingType type);
    /// Time attack. The area, maker or model -1 does not filter.
    GetRankListApi(int courseId, int registeredArea, int makerId, int modelId, bool isMyCar, int startRank,
                   int endRank);
    /// A ghost competition.
    GetRankListApi(ApiId eventId, bool isMyCar, int startRank, int endRank);
    /// A battle against other regions.
    GetRankListApi(ApiId eventId, bool isMyCar);
    /// The same inside one store.
    GetRankListApi(ApiId eventId, const QString& shopId, bool isMyCar);

private:
    void Competition(ApiId eventId, bool isMyCar);
    void Window(int startRank, int endRank);
};

}  // namespace velmor
