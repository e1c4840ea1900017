#pragma once

#include "model/records/TRank.h"
#include "platform/core/Format.h"
#include "screens/ranking/rows/RankingRow.h"

namespace velmor {

/// A store in the ranking of the overseas avatar battle.
class VsOverseaAvatarRankingView : public RankingRow {
public:
    void Initialize(const TRank& store) {
        SetRanking(store.rank, QString::number(store.rank));
        storeName.SetText(store.store_name);
        prefecture.SetText(store.name);
        numberOfcar.SetText(Format("{0:N0}", store.score));
    }

private:
    Text storeName{this, "storeName"};
    Text prefecture{this, "prefecture"};
    Text numberOfcar{this, "numberOfcar"};
};

}  // namespace velmor
