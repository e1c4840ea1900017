#pragma once

#include "platform/engine/widgets/WheelPicker.h"

namespace velmor {

/// The wheel on which the player picks how many votes to cast. Row 0 is one vote.
class VoteConfirmPicker : public Component {
public:
    /// Starts on the first row, and reports it.
    void Initialize(int possessionNumber, Callback<int> selectedAction);
    /// Ends a spin on the row that was reported last.
    void Stop() { Wheel().ScrollTo(Wheel().Index()); }

    static QString GetText(int index) { return QString::number(index + 1); }

private:
    void Awake() override { Wheel().AddListener({this, &VoteConfirmPicker::OnSelectItem}); }
    void OnDisable() override { Wheel().ScrollTo(0); }

    void OnSelectItem(int index) { selectedAction(index); }
    WheelPicker Wheel() { return Root().As<WheelPicker>(); }

    Callback<int> selectedAction;
};

}  // namespace velmor
