/*
 * Reads the chosen store from the targeted data and, if it has an id, fills in its texts and
 * icons, then the map.
 */
#include "screens/stores/StoreDetailController.h"

#include "screens/stores/ExcitementIcon.h"

namespace velmor {

void StoreDetailController::Start() {
    VelmorSceneControllerBase::Start();
    const auto store = GetTargetedData<StoresInfo>("storeDetail_store");
    if (!store.id.isEmpty()) Run(Show(store));
}

Routine StoreDetailController::Show(StoresInfo store) {
    nameTextField.SetText(store.name);
    mileTextField.SetText(QString::number(store.mile));
    addressTextField.SetText(store.address);
    // One decimal is shown: 2.34 becomes "2.3".
    distanceTextField.SetText(Format("{0:F1}", store.distance));
    isEventing.SetActive(store.is_eventing);
    isWelcomingInvitation.SetActive(store.is_welcoming_invitation);
    hotIcon.SetSprite(ExcitementIcon(store.excitement));

    // The texts are set before the first wait, so they don't depend on the map. The pin follows
    // once centring is done.
    co_await mapView->SetCenterCamera(store.latitude, store.longitude);
    co_await mapView->SetStoreLocations({store});
}

}  // namespace velmor
