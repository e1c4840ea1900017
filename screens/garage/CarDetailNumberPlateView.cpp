#include "screens/garage/CarDetailNumberPlateView.h"

#include "model/master/MCarModel.h"
#include "platform/core/Format.h"

namespace velmor {

void CarDetailNumberPlateView::Initialize(const TCarDetail& car) {
    const auto type = MCarModel::GetNumberPlateType(car.basic_visual_model_id, car.basic_default_color);
    const auto part = [&](const QString& name) {
        return Sprite::TryLoad(Format("Textures/NumberPlate/{0}_{1}", NumberPlateTypeExt::FirstCharactor(type), name));
    };

    const int maker = MCarModel::GetMakerId(car.basic_visual_model_id, car.basic_default_color);
    bgImage.SetSprite(part("NumberPlate"));
    areaImage.SetSprite(part(Format("Location_{0:D2}", car.basic_region_id)));
    kanaImage.SetSprite(part(Format("Maker_{0:D2}", maker)));

    QString digits = QString::number(car.PlateNumber());
    for (const Image& image : numberImages) {
        image.SetSprite(part("Number_" + (digits.isEmpty() ? "Dot" : digits.right(1))));
        digits.chop(1);
    }
}

}  // namespace velmor
