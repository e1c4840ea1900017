#pragma once

#include "model/records/TCarDetail.h"
#include "platform/engine/widgets/Image.h"

namespace velmor {

/// A car's number plate, put together from the pictures of its colour.
class CarDetailNumberPlateView : public Component {
public:
    void Initialize(const TCarDetail& car);

private:
    Image bgImage{this, "bgImage"};
    Image areaImage{this, "areaImage"};
    Image kanaImage{this, "kanaImage"};
    /// From the last digit to the first.
    Image numberImages[4]{{this, "units"}, {this, "tens"}, {this, "hundreds"}, {this, "thousands"}};
};

}  // namespace velmor
