/*
 * Builds the plate from layered pictures: background, region, maker and up to four digits. The
 * plate type, looked up from the car's model and colour, gives a letter that begins each file
 * name, so the layers all come from one set.
 */
#include "screens/garage/CarDetailNumberPlateView.h"

#include "model/master/MCarModel.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace velmor {

void CarDetailNumberPlateView::Initialize(const TCarDetail& car) {
    const auto type = MCarModel::GetNumberPlateType(car.basic_visual_model_id, car.basic_default_color);
    constexpr const char* folder = "Textures/NumberPlate/";
    const auto letter = NumberPlateTypeExt::FirstCharactor(type);
    bgImage.SetSprite(Sprite::TryLoad(Format("{0}{1}_NumberPlate", folder, letter)));

    // Without a region or a known maker the plate keeps the picture it had.
    if (car.basic_region_id > 0) {
        const QString location = Format("{0}{1}_Location_{2:D2}", folder, letter, car.basic_region_id);
        Log::Info("numberPlate location: {0}", location);
        areaImage.SetSprite(Sprite::TryLoad(location));
    }
    const int maker = MCarModel::GetMakerId(car.basic_visual_model_id, car.basic_default_color);
    // Maker 0 is valid, unlike region 0, which counts as none.
    if (maker >= 0) {
        const QString makerName = Format("{0}{1}_Maker_{2:D2}", folder, letter, maker);
        Log::Info("numberPlate maker: {0}", makerName);
        kanaImage.SetSprite(Sprite::TryLoad(makerName));
    }

    // Digits are taken from the right while the images run from units to thousands. Plate 87 gives
    // Number_7, Number_8 and then two dots; plate 0 still shows one zero, since its text is "0".
    QString digits = QString::number(car.PlateNumber());
    for (const Image& image : numberImages) {
        const QString file = Format("{0}{1}_", folder, letter) +
                             (digits.isEmpty() ? QString("Number_Dot") : Format("Number_{0}", digits.right(1)));
        Log::Info("numberPlateFile: {0}", file);
        image.SetSprite(Sprite::TryLoad(file));
        digits.chop(1);
    }
}

}  // namespace velmor
