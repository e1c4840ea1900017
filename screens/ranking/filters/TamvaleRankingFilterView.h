#pragma once

#include "framework/widgets/ToggleImage.h"
#include "model/records/TTamvaleSchedule.h"

namespace velmor {

/// One round of a tournament in its picker.
class TamvaleRankingFilterView : public ToggleImage {
public:
    void Initialize(TamvaleRound round) { SetLabel(TTamvaleSchedule::RoundName(round)); }
    /// Marks the round that the ranking shows, which `OnToggleOnOff` does not hear.
    void SetToggleOn(bool isOn) { SetIsOn(isOn); }

    Callback<bool> OnToggleOnOff;

private:
    void OnValueChanged(bool value) override { OnToggleOnOff(value); }
};

}  // namespace velmor
