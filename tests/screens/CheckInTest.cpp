#include "framework/location/LocationUpdater.h"
#include "framework/overlay/LoadingView.h"
#include "framework/popup/PopupManager.h"
#include "platform/engine/widgets/Map.h"
#include "screens/shell/SceneData.h"
#include "screens/stores/PlayerStoresInfo.h"
#include "standin/world/State.h"
#include "tests/support/Tour.h"

namespace velmor {
namespace {

using standin::Json;

/// Lets the position travel from the service through the updater to the map.
void WaitForPosition(Driver& app) {
    app.Wait(8);
    app.Settle();
}

/// Whether the row offers only the greyed check-in, which nothing answers.
bool IsGreyed(const Driver& app, int row) {
    // Both buttons are looked at, because a visible grey button alone wouldn't show that the
    // active one is gone.
    return app.IsVisible(Format("rows/{0}/checkInNotActiveButton", row)) &&
           !app.IsVisible(Format("rows/{0}/checkInButton", row));
}

void OpenCheckIn(Driver& app) {
    app.SignIn();
    // Without this switch set before the screen opens, the wait below could pass with no position
    // delivered.
    LocationUpdater::Instance().isUpdateLocation = true;
    app.Open("CheckIn");
    WaitForPosition(app);
}

TEST(CheckIn, EarnsMilesOnceADayAndThenShowsTheRewards) {
    Driver app;
    OpenCheckIn(app);
    EXPECT_EQ(app.server.CommandNames(), QStringList({"GetNearStoreList", "GetUserStatus"}));
    EXPECT_EQ(app.Text("numberOfStoresText"), "08");
    EXPECT_EQ(app.Text("rows/0/mileTextField"), "20");
    EXPECT_TRUE(IsGreyed(app, 7));
    app.Tap("rows/7/checkInNotActiveButton");
    EXPECT_EQ(app.server.Count("CheckIn"), 0);
    // One marker more than the eight stores in the list.
    EXPECT_EQ(app.Find("tileMap").As<Map>().Markers().size(), 9u);

    // Two taps in a row must earn the miles once: only one request is sent.
    app.TapNow("rows/0/checkInButton");
    app.Tap("rows/0/checkInButton");
    EXPECT_EQ(app.server.Count("CheckIn"), 1);
    EXPECT_EQ(app.server.LastCommand("CheckIn")["store_id"], "store0001");
    EXPECT_EQ(app.Text("completePopup/mileText"), "20");
    // The check-in counts for the day, not for the store, so the next store now offers 0 miles and
    // a grey button.
    EXPECT_EQ(app.Text("rows/1/mileTextField"), "0");
    EXPECT_TRUE(IsGreyed(app, 1));

    app.Tap("okButton");
    EXPECT_TRUE(app.Shows("5300", "licensePopup"));
    EXPECT_TRUE(app.Picture("material0"));
    app.Tap("okButton");
    // No ticket is due for this account, so closing the material popup ends the chain. The CheckIn
    // tour raises the event miles to reach the ticket as well.
    EXPECT_FALSE(app.IsVisible("ticketPopup"));
    EXPECT_TRUE(app.Text("footerInfoText").contains("20"));
    EXPECT_TRUE(IsGreyed(app, 0));

    app.Open("MileHistory");
    EXPECT_EQ(app.Text("rows/0/name"), "Game Porta Todaimae");
    app.Open("Mile");
    EXPECT_EQ(app.Text("totalMileText"), "5310");
}

TEST(CheckIn, TheMileButtonShowsTheRewardsOnceAndTheWayBackSkipsTheCheckIn) {
    Driver app;
    OpenCheckIn(app);
    app.Tap("rows/0/checkInButton");
    app.Tap("completePopup/mileButton");
    ASSERT_EQ(app.Scene(), "Mile");
    // The rewards wait for the Mile screen when it is entered from the completed check-in. They
    // show once, and closing them leaves no popup behind.
    app.Tap("licensePopup/okButton");
    EXPECT_FALSE(PopupManager::ExistOpenedPopup());
    app.Tap("backButton");
    EXPECT_EQ(app.Scene(), "Top");
}

TEST(CheckIn, ReloadWithoutAPositionGivesUp) {
    for (const bool isEnabled : {false, true}) {
        SCOPED_TRACE(isEnabled);
        Driver app;
        app.devices.location.isEnabled = isEnabled;
        // Set before the screen starts the service, which then stays without a position. In the
        // other pass the service is switched off altogether.
        app.devices.location.statusOnStart = LocationServiceStatus::Initializing;
        OpenCheckIn(app);
        app.Tap("reloadButton");
        // With the service off the reload gives up at once; with it on the loading view stays
        // until the wait runs out.
        EXPECT_EQ(LoadingView::IsShown(), isEnabled);
        app.Wait(11);
        EXPECT_FALSE(app.IsCovered());
        EXPECT_TRUE(app.Text("footerInfoText").startsWith("Your position is unknown"));

        // Neither the opening nor the reload has had its position, yet one batch serves both.
        app.devices.location.isEnabled = true;
        app.devices.location.status = LocationServiceStatus::Running;
        WaitForPosition(app);
        EXPECT_EQ(app.server.Count("GetNearStoreList"), 1);
    }
}

TEST(CheckIn, OnlyReloadTakesANewPosition) {
    Driver app;
    OpenCheckIn(app);
    app.devices.location.position = LatLng{43, 141};
    WaitForPosition(app);
    // The new position has arrived but the eight rows stay, because nothing has asked for stores
    // there yet.
    EXPECT_EQ(app.RowCount("rows"), 8);

    app.Tap("reloadButton");
    WaitForPosition(app);
    EXPECT_EQ(app.server.Count("GetNearStoreList"), 2);
    EXPECT_EQ(app.Text("numberOfStoresText"), "00");
    EXPECT_TRUE(app.IsVisible("noDataText"));
    EXPECT_FALSE(app.IsCovered());
}

TEST(CheckIn, FailuresAreToldAndChangeNothingElse) {
    Driver app;
    app.server.On("GetNearStoreList").Once().Fail(500);
    OpenCheckIn(app);
    app.Confirm();
    EXPECT_EQ(app.Text("footerInfoText"), "Could not get information for your position");
    EXPECT_FALSE(app.IsEnabled("shareButton"));

    // The failure was for one request only, so the reload brings the stores back and the check-in
    // can be tried.
    app.Tap("reloadButton");
    WaitForPosition(app);
    app.server.On("CheckIn").Fail(400, "Too far");
    app.Tap("rows/0/checkInButton");
    EXPECT_TRUE(app.Message().startsWith("Too far"));
    app.Confirm();
    // A refused check-in doesn't use up the day: the button stays active for another try.
    EXPECT_FALSE(IsGreyed(app, 0));
}

TEST(CheckIn, TheVisibilityButtonShowsWhatWasSaved) {
    Driver app;
    OpenCheckIn(app);
    EXPECT_EQ(app.Text("shareButton"), "全体公開中");
    app.Tap("shareButton");
    app.Tap("toggles/0");
    app.Tap("registerButton");
    // The label changes only after registering, so it reflects the saved setting and not just the
    // toggle.
    EXPECT_EQ(app.Text("shareButton"), "非公開中");
}

TEST(StoreDetail, CentresAndPinsTheStore) {
    Driver app;
    app.server.On("GetNearStoreList").Edit([](Json& data) {
        // One distance tests both formats: the list stops at 999, while the store's page shows
        // 1234.56 rounded to 1234.6. The coordinates are set so that the centre of the map can be
        // checked.
        data["stores"][0].update({{"distance", 1234.56}, {"excitement", 6}, {"latitude", 35.5}, {"longitude", 139.5}});
    });
    OpenCheckIn(app);
    EXPECT_EQ(app.Text("rows/0/distanceTextField"), "999");
    app.Tap("rows/0/nameTextField");
    WaitForPosition(app);
    EXPECT_EQ(app.Text("distanceTextField"), "1234.6");
    EXPECT_FALSE(app.Picture("hotIcon"));
    const auto map = app.Find("tileMap").As<Map>();
    EXPECT_NEAR(map.CameraTarget().latitude, 35.5, 1e-4);
    EXPECT_EQ(map.Markers().size(), 2u);
}

TEST(Players, FilterByFriendsWithoutAskingAgain) {
    Driver app;
    app.server.On("GetPlayerList").Edit([](Json& data) {
        // Clears the flag on all players first, so that the one set next is the only friend and
        // the filter must leave exactly one row.
        for (Json& player : data["players"]) player["is_friend_car"] = false;
        data["players"][3].update({{"is_friend_car", true}, {"car_name", "Pal"}});
    });
    OpenCheckIn(app);
    app.Tap("rows/0/playerButton");
    const int everyone = app.RowCount("rows");
    app.Tap("friendToggle");
    ASSERT_EQ(app.RowCount("rows"), 1);
    app.Tap("rows/0");
    EXPECT_TRUE(app.Shows("Pal", "albumPopup"));
    app.Tap("albumPopup/closeButton");
    app.Tap("friendToggle");
    EXPECT_EQ(app.RowCount("rows"), everyone);
    // Switching the filter on and off works on the list already fetched.
    EXPECT_EQ(app.server.Count("GetPlayerList"), 1);
}

TEST(Players, AreNoneWithoutAStoreOrAfterASilentFailure) {
    Driver app;
    app.Open("Player");
    EXPECT_TRUE(app.IsVisible("noDataText"));
    // Without a store passed on by the screen before, there is nothing to ask for and no request
    // is sent.
    EXPECT_EQ(app.server.Count("GetPlayerList"), 0);

    app.server.On("GetPlayerList").Fail(500);
    // Stands in for tapping a store: the screen finds its store under this key. With it the
    // request goes out, and its failure shows only as an empty list, with no message.
    SceneData::SetTargetedData("Player", "storeDetail_store", PlayerStoresInfo{"store0001", "Store"});
    app.Open("Player");
    EXPECT_EQ(app.server.Count("GetPlayerList"), 1);
    EXPECT_TRUE(app.IsVisible("noDataText"));
    EXPECT_EQ(app.Message(), "");
}

void WalkToCheckIn(Driver& app) {
    app.Open("Top");
    app.Tap("checkInButton");
    WaitForPosition(app);
}

TOUR(CheckIn) {
    // Must be set before the walk, so that the 20 miles of the check-in make 310 and the ticket
    // popup follows the material.
    app.World().Edit(app.UniqueId(), [](standin::Account& account) { account.eventMiles = 290; });
    WalkToCheckIn(app);
    app.Snapshot();
    app.Tap("howToUseButton");
    app.Snapshot("help");
    app.Tap("howToUsePopup/closeButton");
    app.Tap("rows/0/checkInButton");
    app.Snapshot("complete");
    app.Tap("okButton");
    app.Snapshot("material");
    app.Tap("okButton");
    app.Snapshot("ticket");
    app.Tap("okButton");
    app.Snapshot("done");
}

TOUR(Stores) {
    WalkToCheckIn(app);
    app.Tap("rows/0/nameTextField");
    WaitForPosition(app);
    app.Snapshot();
    app.Back();
    WaitForPosition(app);
    app.Tap("rows/0/playerButton");
    app.Snapshot();
    app.Tap("rows/0");
    app.Snapshot("picture");
    app.Tap("albumPopup/closeButton");
    // Moved while the players are on the screen. Going back asks for stores at the new place,
    // where there are none, which gives the empty picture.
    app.devices.location.position = LatLng{43, 141};
    WaitForPosition(app);
    app.Back();
    WaitForPosition(app);
    app.Snapshot("empty");
}

}  // namespace
}  // namespace velmor
