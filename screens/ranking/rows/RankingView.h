#pragma once

#include "framework/loaders/RemoteImage.h"
#include "model/records/TRank.h"
#include "model/records/TTamvaleRank.h"
#include "model/records/TTamvaleStoreRank.h"
#include "model/types/RankingType.h"
#include "platform/engine/Child.h"
#include "screens/garage/CarRankView.h"
#include "screens/ranking/rows/RankingRow.h"

namespace velmor {

/// A car in a ranking. Each kind of ranking has a template built on this class's own, with only the widgets it shows.
class RankingView : public RankingRow {
public:
    void Initialize(RankingType type, const TRank& rank);
    /// These two raise `std::invalid_argument` for a type that is not a tournament's.
    void InitializeForTamvale(RankingType type, const TTamvaleRank& rank);
    void InitializeForTamvaleStore(RankingType type, const TTamvaleStoreRank& rank, const QString& store,
                                   int storeArea);

private:
    void DrawCar(const RankEntry& rank, int area);
    void DrawDistance(const RankEntry& rank, const QString& store);

    Text carName{this, "carName"};
    Text prefecture{this, "prefecture"};
    Text title{this, "title"};
    Child<CarRankView> rankView{this, "rankView"};
    RemoteImage logoImage{this, "logoImage"};
    Widget myObject{this, "myObject"};

    Text date{this, "date", Presence::Optional};
    Text time{this, "time", Presence::Optional};
    Text storeName{this, "storeName", Presence::Optional};
    Text distance{this, "distance", Presence::Optional};
    Text numCarText{this, "numCarText", Presence::Optional};
    Widget indicator{this, "indicator", Presence::Optional};
    Widget raundPassImage{this, "raundPassImage", Presence::Optional};
    Widget distanceImage{this, "distanceImage", Presence::Optional};
    Widget changeImage{this, "changeImage", Presence::Optional};
    Widget updateImage{this, "updateImage", Presence::Optional};
};

}  // namespace velmor
