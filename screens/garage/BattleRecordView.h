/*
 * Holds a row's widgets but no copy of the car, so everything shown comes from `Initialize`.
 */
#pragma once

#include "framework/loaders/RemoteImage.h"
#include "model/records/CarDetailRecentData.h"
#include "platform/engine/widgets/Text.h"

namespace velmor {

/// One car of an avatar battle's finishing order.
class BattleRecordView : public Component {
public:
    // `place` counts from 1 for the winner, and `isOwn` marks the player's car.
    void Initialize(const CarDetailRecentCarData& car, int place, bool isOwn);

private:
    Widget placeMedal{this, "placeMedal"};
    Text name{this, "name"};
    Text power{this, "power"};
    Text region{this, "region"};
    RemoteImage logoImage{this, "logoImage"};
    Text badge{this, "badge"};
};

}  // namespace velmor
