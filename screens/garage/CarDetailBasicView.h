#pragma once

#include "platform/engine/Child.h"
#include "platform/engine/widgets/Text.h"
#include "screens/garage/CarDetailNumberPlateView.h"

namespace velmor {

/// The car detail's tab of the plate, the title and the last play.
class CarDetailBasicView : public Component {
public:
    void Initialize(const TCarDetail& car);

private:
    Text title{this, "title"};
    Text odometer{this, "odometer"};
    Text playCount{this, "playCount"};
    Widget playCountUnit{this, "playCountUnit"};
    Text region{this, "region"};
    Text lastPlayedAtTime{this, "lastPlayedAtTime"};
    Text lastPlayedAtStoreName{this, "lastPlayedAtStoreName"};
    Child<CarDetailNumberPlateView> numberPlateView{this, "numberPlateView"};
};

}  // namespace velmor
