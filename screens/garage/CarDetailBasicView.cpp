/*
 * Fills the basic tab of the car detail and passes the car on to its number plate view.
 */
#include "screens/garage/CarDetailBasicView.h"

#include "framework/text/Localize.h"
#include "model/master/MPrefectures.h"
#include "screens/garage/DetailFormat.h"

namespace velmor {

void CarDetailBasicView::Initialize(const TCarDetail& car) {
    const QString noData = Localize("car_detail_no_data");
    title.SetText(car.basic_title);
    odometer.SetText(Format("{0:N0}km", car.BasicOdometer()));

    const int playsLeft = car.RemainingPlayToCustomColor();
    // A negative count means no figure, so the unit is hidden too; 0 is a real count and keeps it.
    playCount.SetText(playsLeft < 0 ? noData : FormatCount(playsLeft));
    playCountUnit.SetActive(playsLeft >= 0);

    // With no prefectures loaded, the name cannot be looked up.
    region.SetText(MPrefectures::Count() == 0 ? noData : MPrefectures::PrefectureNameById(car.basic_region_id));
    lastPlayedAtTime.SetText(FormatDetailTime(RecordFormat::LocalTime(car.basic_last_played_at_time)));
    lastPlayedAtStoreName.SetText(car.basic_last_played_at_store_name);
    numberPlateView->Initialize(car);
}

}  // namespace velmor
