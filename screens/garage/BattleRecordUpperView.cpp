#include "screens/garage/BattleRecordUpperView.h"

#include "model/RecordFormat.h"
#include "model/master/MAreaAvatar.h"
#include "screens/garage/DetailFormat.h"

namespace velmor {

void BattleRecordUpperView::Initialize(const CarDetailRecentData& battle) {
    SetRank(battle.rank);
    courseImage.SetSprite(Sprite::TryLoad(MAreaAvatar::GetAreaIconResourceFilePath(battle.name)));
    courseName.SetText(FieldOr(MAreaAvatar::FindByAreaId(battle.name), &MAreaAvatar::areaName));
    date.SetText(FormatDetailTime(RecordFormat::LocalTime(battle.time)));
    storeName.SetText(battle.store_name);
}

// The layout draws the place pictures as one, by its `place`; 0 shows none.
void BattleRecordUpperView::SetRank(int place) {
    constexpr int LastPlace = 4;
    rank.Set("place", place <= LastPlace ? place : 0);
}

}  // namespace velmor
