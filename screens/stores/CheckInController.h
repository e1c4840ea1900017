/*
 * Declares the check-in screen: its widgets, the replies it handles and the little state between
 * them. The rows call the public functions, and the buttons are bound to their handlers where they
 * are declared. `storeData` and `playVisibility` are filled by separate replies, so either may be
 * empty while the other is set.
 */
#pragma once

#include "model/records/TUserStatus.h"
#include "platform/engine/widgets/List.h"
#include "screens/rewards/RewardPopups.h"
#include "screens/shell/VelmorSceneController.h"
#include "screens/stores/CheckInCompletePopup.h"
#include "screens/stores/CheckInHowToUsePopup.h"
#include "screens/stores/CheckInItemView.h"
#include "screens/stores/MapView.h"
#include "screens/stores/PlayerStoresInfo.h"
#include "server/commands/GetNearStoreListApi.h"

namespace velmor {

/// The stores around the player, on a map and in a list, to check in at. The position is taken once for each opening
/// or reload, and the server alone decides whether a store is near enough.
class CheckInController : public VelmorSceneController<CheckInController> {
public:
    // Needs the live screen, because it sends the stored position; the two functions below need
    // none and are static.
    void CheckIn(const StoresInfo& store);
    static void SelectStore(const StoresInfo& store);
    static void ShowPlayer(const PlayerStoresInfo& store);

private:
    // Selects the footer's text. `CheckedIn` and `UncheckedIn` share one text, with today's miles
    // in it.
    enum class InfomationType { None, UnknownLocation, ConnectError, CheckedIn, UncheckedIn };

    void Start() override;

    // Called for each position that a map announces, but acts only while `wantsPosition` is set.
    void UpdateLocation(float newLatitude, float newLongitude);
    void RequestStoreList();
    void OnStoreList(const ApiResponse<GetNearStoreListData>& response);
    void OnUserStatus(const ApiResponse<TUserStatus>& response);
    void OnCheckIn(const ApiResponse<CheckInData>& response);
    void OnResultClosed(const CheckInData& result);
    void UpdateView();
    void SetCheckInType(InfomationType type);
    void SetPlayVisibility(PlayVisibilityType visibility);

    // A routine, since it waits over many frames for a position.
    Routine ReloadButtonHandler();
    void SearchStoreButtonHandler();
    void HowToUseButtonHandler();
    static void SelectLicenseButtonHander();
    static void SelectTicketBoxButtonHander();
    void SelectSharedSettingButtonHander();

    Child<MapView> mapView{this, "mapView"};
    List<CheckInItemView> itemContainer{this, "rows"};
    Widget noDataText{this, "noDataText"};
    Text numberOfStoresText{this, "numberOfStoresText"};
    Text footerInfoText{this, "footerInfoText"};
    Child<CheckInCompletePopup> completePopup{this, "completePopup"};
    Child<CheckInHowToUsePopup> howToUsePopup{this, "howToUsePopup"};
    Child<RewardPopups> rewardPopups{this, "rewardPopups"};
    Button reloadButton{this, "reloadButton", &CheckInController::ReloadButtonHandler};
    Button searchStoreButton{this, "searchStoreButton", &CheckInController::SearchStoreButtonHandler};
    Button howToUseButton{this, "howToUseButton", &CheckInController::HowToUseButtonHandler};
    Button licenseButton{this, "licenseEditButton", &CheckInController::SelectLicenseButtonHander};
    Button ticketBoxButton{this, "ticketButton", &CheckInController::SelectTicketBoxButtonHander};
    Button shareButton{this, "shareButton", &CheckInController::SelectSharedSettingButtonHander};

    // Empty before the first reply and again after a failed one.
    std::optional<GetNearStoreListData> storeData;
    // Empty until the user's status has arrived; the share button does nothing before that.
    std::optional<PlayVisibilityType> playVisibility;
    // True from the start, so opening the screen takes a position without a press of the reload
    // button.
    bool wantsPosition = true;
    // Both stay zero until `UpdateLocation` has taken a position, which comes before any store is
    // listed.
    float latitude = 0;
    float longitude = 0;
};

}  // namespace velmor
