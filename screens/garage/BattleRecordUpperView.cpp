#include "screens/garage/BattleRecordUpperView.h"

#include "model/RecordFormat.h"
#include "model/master/MAreaAvatar.h"
#include "screens/garage/DetailFormat.h"

namespace velmor {

void BattleRecordUpperView::Initialize(const CarDetailRecentData& battle) {
    constexpr int LastPlace = 4;
    rank.Set("place", battle.rank <= LastPlace ? battle.rank : 0);
    courseImage.SetSprite(Sprite::TryLoad(MAreaAvatar::GetAreaIconResourceFilePath(battle.name)));
    courseName.SetText(FieldOr(MAreaAvatar::FindByAreaId(battle.name), &MAreaAvatar::areaName));
    date.SetText(FormatDetailTime(RecordFormat::LocalTime(battle.time)));
    storeName.SetText(battle.store_name);
}

}  // namespace velmor
