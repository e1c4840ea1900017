/*
 * Limits the wheel to the smaller of the votes held and MaxNumberOfVotes.
 */
#include "screens/vote/VoteConfirmPicker.h"

#include "framework/config/VelmorConfig.h"

namespace velmor {

void VoteConfirmPicker::Initialize(int possessionNumber, Callback<int> action) {
    // Stored first, because OnSelectItem below calls it.
    selectedAction = std::move(action);
    Wheel().SetItemCount(std::min(possessionNumber, VelmorConfig::MaxNumberOfVotes));
    Wheel().ScrollTo(0);
    OnSelectItem(0);
}

}  // namespace velmor
