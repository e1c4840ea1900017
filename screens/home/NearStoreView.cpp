/*
 * Listens to two map events while enabled: a tap leads to the check-in screen, and a position
 * report leads to a request for the stores around it. The answer fills the widgets from the first
 * store and hands the full list to the map. Both subscriptions are made in OnEnable and dropped in
 * OnDisable.
 */
#include "screens/home/NearStoreView.h"

#include "framework/location/LocationUpdater.h"
#include "server/Api.h"
#include "server/commands/GetNearStoreListApi.h"

namespace velmor {

void NearStoreView::OnEnable() {
    // Neither button shows until an answer tells which of the two applies.
    checkInButton.SetActive(false);
    checkInButtonAlready.SetActive(false);
    MapView::TapMapCallback().Subscribe({this, &NearStoreView::ClickMapCallback});
    MapView::UpdateUserLocation().Subscribe({this, &NearStoreView::UpdateLocation});
}

void NearStoreView::OnDisable() {
    MapView::TapMapCallback().Unsubscribe(this);
    MapView::UpdateUserLocation().Unsubscribe(this);
}

void NearStoreView::CheckInButtonHandler() {
    const LocationInfo fix = LocationUpdater::Location();
    VelmorSceneLoader::LoadCheckInScene(fix.latitude, fix.longitude);
}

void NearStoreView::ShowMap() {
    mapView->SetActive(true);
    LocationUpdater::Instance().isUpdateLocation = true;
}

Routine NearStoreView::UpdateLocation(float latitude, float longitude) {
    // Dropped before the request is awaited, so that positions reported meanwhile start no second
    // one. After a failure, the next OnEnable subscribes again.
    MapView::UpdateUserLocation().Unsubscribe(this);
    const auto response = co_await Api::Call(GetNearStoreListApi{latitude, longitude});
    if (response.Success()) UpdateNearStoreView(response.data);
}

void NearStoreView::UpdateNearStoreView(const GetNearStoreListData& data) {
    // With no stores, both check-in buttons stay hidden.
    if (data.stores.empty()) return;

    const StoresInfo& nearest = data.stores.front();
    welcomingToggle.SetInteractable(nearest.is_welcoming_invitation);
    eventingToggle.SetInteractable(nearest.is_eventing);
    storeName.SetText(nearest.name);
    checkInButton.SetActive(!data.is_today_checkedin);
    checkInButtonAlready.SetActive(data.is_today_checkedin);
    mileNumberToday.SetText(QString::number(data.mile_number_today));
    Run(mapView->SetStoreLocations(data.stores));
}

}  // namespace velmor
