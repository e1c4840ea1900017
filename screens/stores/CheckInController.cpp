/*
 * Leads the check-in screen from a position to a list of stores and on to the check-in itself. A
 * `MapView` announces positions, `UpdateLocation` takes one and requests the stores, and
 * `OnStoreList` passes the reply to `UpdateView`, which fills the rows, pins and footer together.
 * A row calls `CheckIn`, whose reply opens the complete pop-up; closing that requests the stores
 * again and shows the rewards. `wantsPosition` joins the steps: `ReloadButtonHandler` sets it and
 * `UpdateLocation` clears it.
 */
#include "screens/stores/CheckInController.h"

#include "framework/config/VelmorUrl.h"
#include "framework/overlay/LoadingView.h"
#include "framework/text/Localize.h"
#include "platform/core/Clock.h"
#include "screens/home/menu/PopupSharedSetting.h"
#include "screens/shell/StandardDialogs.h"
#include "screens/stores/PlayerController.h"
#include "server/Api.h"
#include "server/commands/GetUserStatusApi.h"

namespace velmor {
namespace {

/// Long enough for the location updater to start the service, poll it, and for the map to read the fix.
constexpr double PositionTimeoutSeconds = 10;

// Only a failed service counts as unable. One that has not started yet passes, because the updater
// may still start it while the screen waits.
bool CanLocate() {
    const LocationService& service = LocationService::Instance();
    return service.IsEnabledByUser() && service.Status() != LocationServiceStatus::Failed;
}

}  // namespace

void CheckInController::Start() {
    VelmorSceneControllerBase::Start();
    MapView::UpdateUserLocation().Subscribe({this, &CheckInController::UpdateLocation});
    completePopup->OnClosed = {this, &CheckInController::OnResultClosed};
    // Stays disabled until `OnUserStatus` has brought the current setting, which the pop-up needs
    // as its starting value.
    shareButton.SetInteractable(false);

    // Nothing is requested here: `wantsPosition` starts out true, so the first announced position
    // does that. Until then `None` leaves the footer empty.
    const InfomationType type = CanLocate() ? InfomationType::None : InfomationType::UnknownLocation;
    SetCheckInType(type);
    const LocationService& service = LocationService::Instance();
    Log::Info("位置情報の許可: {0}, isEnabledByUser: {1}, status: {2}", type, service.IsEnabledByUser(),
              service.Status());
}

void CheckInController::UpdateLocation(float newLatitude, float newLongitude) {
    // Positions arrive about once a second. The exchange lets the first one through and drops the
    // rest until a reload, so the stores are not requested every second.
    if (!std::exchange(wantsPosition, false)) return;
    latitude = newLatitude;
    longitude = newLongitude;
    Run(mapView->SetCenterCamera(latitude, longitude));
    RequestStoreList();
}

// Asks for one new position and waits for it under the loading overlay. `UpdateLocation` does the
// real work when the position comes; this routine only ends the wait, or reports an unknown
// location at once if the service cannot be used.
Routine CheckInController::ReloadButtonHandler() {
    wantsPosition = true;
    if (CanLocate()) {
        const auto overlay = LoadingView::Instance().ShowScoped();
        const double deadline = Clock::Time() + PositionTimeoutSeconds;
        // Ends when `UpdateLocation` clears the flag or after ten seconds. The map is hidden under
        // the overlay but goes on placing the player, so the position can still arrive.
        co_await While([&] { return wantsPosition && Clock::Time() < deadline; });
    }
    // A position that comes later is still taken.
    if (wantsPosition) SetCheckInType(InfomationType::UnknownLocation);
}

void CheckInController::RequestStoreList() {
    Api::CallWithLoading(GetNearStoreListApi{latitude, longitude}.Then({this, &CheckInController::OnStoreList}),
                         GetUserStatusApi{}.Then({this, &CheckInController::OnUserStatus}));
}

void CheckInController::OnStoreList(const ApiResponse<GetNearStoreListData>& response) {
    LoadingView::Instance().Close();
    // Dropped before the check, so a failed reply leaves no old stores behind and `UpdateView`
    // shows the connection error with an empty list.
    storeData.reset();
    if (ValidateApiResponse(response) && response.HasData()) storeData = response.data;
    UpdateView();
}

void CheckInController::OnUserStatus(const ApiResponse<TUserStatus>& response) {
    if (!ValidateApiResponse(response) || !response.HasData()) return;
    SetPlayVisibility(response.data.last_played_store_open_range);
    shareButton.SetInteractable(true);
}

void CheckInController::UpdateView() {
    itemContainer.Clear();
    if (storeData) {
        for (const StoresInfo& store : storeData->stores) itemContainer.Add().Initialize(store);
        Run(mapView->SetStoreLocations(storeData->stores));
        // `storeData` must be set by now, because the footer text reads today's miles from it.
        SetCheckInType(storeData->is_today_checkedin ? InfomationType::CheckedIn : InfomationType::UncheckedIn);
    } else {
        SetCheckInType(InfomationType::ConnectError);
    }
    numberOfStoresText.SetText(Format("{0:D2}", itemContainer.Count()));
    noDataText.SetActive(itemContainer.Empty());
}

void CheckInController::SetCheckInType(InfomationType type) {
    switch (type) {
        case InfomationType::None: return footerInfoText.SetText({});
        case InfomationType::UnknownLocation: return footerInfoText.SetText(Localize("location_unknown"));
        case InfomationType::ConnectError: return footerInfoText.SetText(Localize("location_connect_error"));
        case InfomationType::CheckedIn:
        case InfomationType::UncheckedIn:
            return footerInfoText.SetText(
                LocalizeFormat("location_normal", FieldOr(storeData, &GetNearStoreListData::mile_number_today)));
    }
}

void CheckInController::CheckIn(const StoresInfo& store) {
    // Sends the position that the list was requested with, not a newer one.
    Api::CallWithLoading(CheckInApi{latitude, longitude, store.id}).Complete({this, &CheckInController::OnCheckIn});
}

void CheckInController::OnCheckIn(const ApiResponse<CheckInData>& response) {
    if (!ValidateApiResponse(response)) return;
    completePopup->Initialize(response.data);
    completePopup->Show();
    // Every row loses its miles at once, not just the chosen store's, so no second check-in is
    // offered while the pop-up is open.
    for (CheckInItemView* row : itemContainer.All()) row->UpdateCheckedIn();
}

void CheckInController::OnResultClosed(const CheckInData& result) {
    // The new list replaces the zeros that `OnCheckIn` wrote into the rows.
    RequestStoreList();
    rewardPopups->Show(result.compensations);
}

void CheckInController::SelectStore(const StoresInfo& store) {
    // The store must be in place before the scene loads, since the load call itself carries no
    // data.
    SetTargetedData("StoreDetail", "storeDetail_store", store);
    VelmorSceneLoader::LoadStoreDetailScene();
}

void CheckInController::ShowPlayer(const PlayerStoresInfo& store) {
    PlayerController::Open(store);
}

void CheckInController::SearchStoreButtonHandler() {
    StandardDialogs::ExternalBrowser(VelmorUrl::StoreLocation());
}

void CheckInController::HowToUseButtonHandler() {
    howToUsePopup->Show();
}

void CheckInController::SelectLicenseButtonHander() {
    VelmorSceneLoader::LoadLicenseEditScene();
}

void CheckInController::SelectTicketBoxButtonHander() {
    VelmorSceneLoader::LoadTicketBoxScene();
}

// Serves both the server's reply and the choice made in the pop-up, so the stored value and the
// button's text change together.
void CheckInController::SetPlayVisibility(PlayVisibilityType visibility) {
    playVisibility = visibility;
    shareButton.SetText(TUserStatus::PlayVisibilityString(visibility));
}

void CheckInController::SelectSharedSettingButtonHander() {
    if (!playVisibility) return;
    auto& popup = PopupSharedSetting::Instance();
    popup.Initialize(*playVisibility, {this, &CheckInController::SetPlayVisibility});
    popup.Show();
}

}  // namespace velmor
