/*
 * Draws one car of the finishing order: its place, name, power, region, logo and badge. Model and
 * colour together select the logo and the power text.
 */
#include "screens/garage/BattleRecordView.h"

#include "framework/text/Localize.h"
#include "model/master/MCarModel.h"
#include "model/master/MPrefectures.h"

namespace velmor {

void BattleRecordView::Initialize(const CarDetailRecentCarData& car, int place, bool isOwn) {
    Root().Set("own", isOwn);
    placeMedal.Set("place", place);
    name.SetText(car.name);
    power.SetText(
        MCarModel::GetPowerAndCornering(car.visual_model_id, car.default_color, car.tune_power, car.tune_handling));
    region.SetText(MPrefectures::PrefectureNameById(car.region_id));
    logoImage.Load(MCarModel::GetCarModelLogo(car.visual_model_id, car.default_color));
    // The player's car shows a label where an opponent shows the difference.
    badge.SetText(isOwn ? Localize("your_avatar") : car.GetDifferenceOnApp());
    badge.SetColor(car.GetDifferenceBgColor());
}

}  // namespace velmor
