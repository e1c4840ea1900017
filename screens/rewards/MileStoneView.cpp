#include "screens/rewards/MileStoneView.h"

#include "framework/config/VelmorConfig.h"
#include "platform/core/Format.h"
#include "platform/engine/widgets/Text.h"

namespace velmor {

void MileStoneView::Initialize(int mile) {
    const int next = VelmorConfig::MileStoneIndex(mile);
    // The last value is the goal, which has no balloon.
    for (int index = 0; index < std::ssize(VelmorConfig::mileStoneValues) - 1; ++index) {
        const auto stone = Root().Find<Text>(Format("stone{0}", index));
        stone.SetActive(index >= next);
        stone.SetText(index == next ? QString::number(VelmorConfig::mileStoneValues[index]) : QString());
    }
}

}  // namespace velmor
