#pragma once

#include "framework/popup/PopupBase.h"
#include "platform/engine/widgets/Text.h"
#include "server/commands/CheckInApi.h"

namespace velmor {

/// The miles that a check-in has earned. Its rewards follow once: after closing, or on the mile screen.
class CheckInCompletePopup : public PopupBase<CheckInCompletePopup> {
public:
    void Initialize(const CheckInData& result);
    void Close() override;

    /// Not called when the player leaves for the mile screen.
    Callback<const CheckInData&> OnClosed;

private:
    void MileButtonHandler();

    Text mileText{this, "mileText"};
    Text mileTextInImage{this, "mileTextInImage"};
    Text contentText{this, "contentText"};
    Button mileButton{this, "mileButton", &CheckInCompletePopup::MileButtonHandler};
    Button okButton{this, "okButton", &CheckInCompletePopup::Close};
    CheckInData checkInData;
};

}  // namespace velmor
