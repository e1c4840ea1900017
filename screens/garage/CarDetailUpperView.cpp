#include "screens/garage/CarDetailUpperView.h"

#include "model/master/MCarModel.h"

namespace velmor {

void CarDetailUpperView::Initialize(const TCarDetail& car) {
    // The server's answer mostly repeats the stored record, and must not make the photo blink.
    if (std::exchange(imageUrl, car.imageUrl()) != car.imageUrl() || !carImage.GetSprite()) carImage.Load(imageUrl);

    const int model = car.basic_visual_model_id;
    const int color = car.basic_default_color;
    logoImage.Load(MCarModel::GetCarModelLogo(model, color));
    modelName.SetText(MCarModel::GetModelName(model, color));
    power.SetText(MCarModel::GetPowerAndCornering(model, color, car.basic_tune_power, car.basic_tune_handling));
    carName.SetText(car.basic_name);
    title.SetText(car.basic_title);
    rankView->Initialize(car.basic_level);
}

}  // namespace velmor
