/*
 * Fills one row of the list and passes its taps to `CheckInController`. The row keeps its own copy
 * of the store for the handlers.
 */
#include "screens/stores/CheckInItemView.h"

#include "screens/stores/CheckInController.h"
#include "screens/stores/ExcitementIcon.h"

namespace velmor {

void CheckInItemView::Initialize(const StoresInfo& shown) {
    store = shown;
    nameTextField.SetText(store.name);
    distanceTextField.SetText(store.DistanceShortDisplay());
    mileTextField.SetText(Format("{0:D2}", store.mile));
    // A store with 0 miles gets the greyed button from the start.
    CheckInButtonActive(store.mile > 0);
    isEventingToggle.SetInteractable(store.is_eventing);
    isWelcomingToggle.SetInteractable(store.is_welcoming_invitation);
    excitementImage.SetSprite(ExcitementIcon(store.excitement));
}

void CheckInItemView::UpdateCheckedIn() {
    // Changes only what is shown; the miles in `store` stay as they were.
    mileTextField.SetText("0");
    CheckInButtonActive(false);
}

void CheckInItemView::CheckInButtonActive(bool active) {
    checkInButton.SetActive(active);
    checkInNotActiveButton.SetActive(!active);
}

void CheckInItemView::OnSelect() {
    CheckInController::SelectStore(store);
}

void CheckInItemView::CheckInButtonHandler() {
    // Goes through the live controller, which holds the position to send.
    CheckInController::Instance().CheckIn(store);
}

void CheckInItemView::PlayerButtonHander() {
    CheckInController::ShowPlayer({store.id, store.name});
}

}  // namespace velmor
