#pragma once

#include "model/records/CarDetailTimeAttackData.h"
#include "platform/engine/widgets/Button.h"
#include "platform/engine/widgets/Image.h"
#include "platform/engine/widgets/Text.h"

namespace velmor {

/// A car's best time on one course. Each row is initialised once.
class CarDetailTimeAttackItemView : public Component {
public:
    void Initialize(const CarDetailTimeAttackData& record);

    Callback<> OnSelect;

private:
    Button rowButton{this, "rowButton", [this] { OnSelect(); }};
    Image courseImage{this, "courseImage"};
    Text courseName{this, "courseName"};
    Text power{this, "power"};
    Text bestTime{this, "bestTime"};
};

}  // namespace velmor
