/*
 * Shows a check-in's miles and keeps the result for whichever way the player leaves.
 */
#include "screens/stores/CheckInCompletePopup.h"

#include "framework/text/Localize.h"
#include "screens/shell/VelmorSceneLoader.h"

namespace velmor {

void CheckInCompletePopup::Initialize(const CheckInData& result) {
    checkInData = result;
    mileText.SetText(QString::number(result.mile));
    mileTextInImage.SetText(QString::number(result.mile));
    contentText.SetText(LocalizeFormat("checkIn_complete_message", result.name, result.mile));
}

void CheckInCompletePopup::Close() {
    // Closes first, so that the reward pop-ups that `OnClosed` shows come after this close.
    PopupManager::Close();
    OnClosed(checkInData);
}

void CheckInCompletePopup::MileButtonHandler() {
    VelmorSceneLoader::LoadMileScene(checkInData);
}

}  // namespace velmor
