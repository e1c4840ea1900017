#pragma once

#include "framework/popup/PopupBase.h"
#include "platform/engine/widgets/InputField.h"
#include "platform/engine/widgets/Text.h"
#include "platform/engine/widgets/ToggleGroup.h"

namespace velmor {

/// Lets a tester name the car whose in-store tournament ranking is asked for.
class TamvaleDebugPopup : public PopupBase<TamvaleDebugPopup> {
public:
    /// An id of 0 or below is no car, for `onOk` too.
    void Initialize(int carId, Callback<int> onOk);

private:
    enum Choice { NoCar, TypedCar };

    void OkButtonHandler();
    std::optional<int> ChosenCarId() const;

    Text description{this, "description"};
    ToggleGroup choices{this, "choices"};
    InputField carIdInputField{this, "carIdInputField"};
    Button okButton{this, "rightButton", &TamvaleDebugPopup::OkButtonHandler};

    Callback<int> okButtonAction;
};

}  // namespace velmor
