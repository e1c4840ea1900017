#pragma once

#include "framework/loaders/RemoteImage.h"
#include "model/records/TCarDetail.h"
#include "platform/engine/Child.h"
#include "screens/garage/CarRankView.h"

namespace velmor {

/// The head of the car detail: the car's photo and who it is.
class CarDetailUpperView : public Component {
public:
    void Initialize(const TCarDetail& car);

private:
    RemoteImage carImage{this, "carImage"};
    RemoteImage logoImage{this, "logoImage"};
    Text modelName{this, "modelName"};
    Text power{this, "power"};
    Text carName{this, "carName"};
    Text title{this, "title"};
    Child<CarRankView> rankView{this, "rankView"};
    QString imageUrl;
};

}  // namespace velmor
