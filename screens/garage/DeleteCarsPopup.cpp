/*
 * Fills the deletion pop-up with the car's model, name, class, power and title, and stores the
 * action that deletes it.
 */
#include "screens/garage/DeleteCarsPopup.h"

#include "model/master/MCarModel.h"

namespace velmor {

void DeleteCarsPopup::Initialize(const TReservationCarDelete& car, Callback<> onDeleteCar) {
    // Replaced together with the details below, so the stored action belongs to the car on
    // display.
    onDelete = std::move(onDeleteCar);
    modelName.SetText(MCarModel::GetModelName(car.visual_model_id, car.default_color));
    logoImage.Load(MCarModel::GetCarModelLogo(car.visual_model_id, car.default_color));
    carName.SetText(car.name);
    rankView->Initialize(car.level);
    power.SetText(
        MCarModel::GetPowerAndCornering(car.visual_model_id, car.default_color, car.tune_power, car.tune_handling));
    title.SetText(car.title);
}

}  // namespace velmor
