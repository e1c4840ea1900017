#include "screens/garage/CarDetailNumberPlateView.h"

#include "model/master/MCarModel.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace velmor {

void CarDetailNumberPlateView::Initialize(const TCarDetail& car) {
    const auto type = MCarModel::GetNumberPlateType(car.basic_visual_model_id, car.basic_default_color);
    const QString folder = Format("Textures/NumberPlate/{0}_", NumberPlateTypeExt::FirstCharactor(type));
    bgImage.SetSprite(Sprite::TryLoad(folder + "NumberPlate"));

    // Without a region or a known maker the plate keeps the picture it had.
    if (car.basic_region_id > 0) {
        const QString location = Format("{0}Location_{1:D2}", folder, car.basic_region_id);
        Log::Info("numberPlate location: {0}", location);
        areaImage.SetSprite(Sprite::TryLoad(location));
    }
    const int maker = MCarModel::GetMakerId(car.basic_visual_model_id, car.basic_default_color);
    if (maker >= 0) {
        const QString makerName = Format("{0}Maker_{1:D2}", folder, maker);
        Log::Info("numberPlate maker: {0}", makerName);
        kanaImage.SetSprite(Sprite::TryLoad(makerName));
    }

    QString digits = QString::number(car.PlateNumber());
    for (const Image& image : numberImages) {
        const QString file = folder + "Number_" + (digits.isEmpty() ? "Dot" : digits.right(1));
        Log::Info("numberPlateFile: {0}", file);
        image.SetSprite(Sprite::TryLoad(file));
        digits.chop(1);
    }
}

}  // namespace velmor
