/*
 * Covers the friend list and the screens reached from it: the detail popup, a friend's garage, the
 * visibility setting and the icon picker. The tests alter the server's answers, often for one
 * request, and reload or reopen to see what the app shows and what it keeps. Row 0 of the list is
 * the player, so friend n of the stored list is in row n + 1.
 */
#include "model/UserBasic.h"
#include "model/records/TFriend.h"
#include "model/records/TUserStatus.h"
#include "screens/shell/SceneData.h"
#include "screens/stores/PlayerStoresInfo.h"
#include "tests/support/Tour.h"

namespace velmor {
namespace {

using standin::Json;

TEST(Friend, ListsThePlayerFirstAndKeepsTheStoredFriendsWhenTheServerFails) {
    Driver app;
    app.server.On("GetFriendList").Once().Edit([](Json& data) {
        // Needs at least eight friends in the answer. The eighth now comes first and must be in
        // row 1, which shows that the list keeps the server's order.
        std::swap(data["friendships"][0], data["friendships"][7]);
    });
    app.Open("Friend");
    EXPECT_EQ(app.Text("friendCount"), "8/11");
    EXPECT_TRUE(app.IsVisible("rows/0/myObject"));
    EXPECT_EQ(app.Text("rows/0/storeName"), TUserStatus::Instance()->play_store_name);
    EXPECT_FALSE(app.IsVisible("rows/1/myObject"));
    EXPECT_EQ(app.Text("rows/1/friendOrMyName"), "ゲンゾウ");

    app.server.On("GetUserStatus").Edit([](Json& data) { data["last_played_store_open_range"] = 0; });
    // Only the friend list fails here. The status is still read, so the visibility text changes
    // while the 9 rows, the player and 8 friends, come from the store.
    app.server.On("GetFriendList").Once().Fail(500, "Try later");
    app.Open("Friend");
    EXPECT_TRUE(app.Message().startsWith("Try later"));
    app.Confirm();
    EXPECT_EQ(app.RowCount("rows"), 9);
    EXPECT_EQ(app.Text("playVisibilityButton"), "非公開中");

    app.server.On("GetFriendList").Data({{"friendships", Json::array()}});
    app.Tap("reloadButton");
    EXPECT_EQ(app.Text("friendCount"), "0/11");
    EXPECT_EQ(app.RowCount("rows"), 1);
    // The player's own row does not count as data.
    EXPECT_TRUE(app.IsVisible("noDataText"));
}

TEST(Friend, ShowsTheVisibilityThatWasSaved) {
    Driver app;
    app.Open("Friend");
    app.Tap("playVisibilityButton");
    app.Tap("toggles/1");
    app.Tap("registerButton");
    app.Confirm();
    EXPECT_EQ(app.Text("playVisibilityButton"), "フレンド限定公開中");
}

TEST(Friend, TheDetailOffersWhatTheFriendHas) {
    // Each change is merged into the first friend. The cases are a friend with everything, one who
    // has played but has no store or icon, and one with an unknown status, no play time and an
    // icon id without a picture. The unknown status must give a checkInTime of its own, 2, rather
    // than fail.
    const struct {
        Json change;
        bool hasGarage;
        bool hasStore;
        int checkInTime;
        bool hasIcon;
    } cases[] = {
        {{{"status", 0}}, true, true, 1, true},
        {{{"status", 1}, {"store_id", ""}, {"icon_id", 0}}, true, false, 3, false},
        {{{"status", 77}, {"store_id", ""}, {"last_played_at", 0}, {"icon_id", 999}}, false, false, 2, false},
    };
    Driver app;
    app.Open("Friend");
    // The popup is built by a loader on first use, so there is no item before a row is tapped.
    EXPECT_FALSE(app.Find("friendDetailPopupLoader").Get("item").value<QObject*>()) << "made when first shown";
    for (const auto& [change, hasGarage, hasStore, checkInTime, hasIcon] : cases) {
        SCOPED_TRACE(change.dump());
        // The rule lasts for one request, so each reload starts from the server's own list and no
        // case inherits the change of the one before.
        app.server.On("GetFriendList").Once().Edit([change](Json& data) { data["friendships"][0].update(change); });
        app.Tap("reloadButton");
        EXPECT_EQ(app.IsVisible("rows/1/rankView"), hasGarage);
        EXPECT_EQ(app.Text("rows/1/lastPlayedAt") != "Not played yet", hasGarage);
        app.Tap("rows/1");
        EXPECT_EQ(app.IsEnabled("friendDetailPopupLoader/garageButton"), hasGarage);
        EXPECT_EQ(app.IsEnabled("friendDetailPopupLoader/lastPlayedAtButton"), hasStore);
        EXPECT_EQ(app.Find("friendDetailPopupLoader/animator").Get("checkInTime").toInt(), checkInTime);
        EXPECT_EQ(app.IsVisible("friendDetailPopupLoader/iconImage"), hasIcon) << "the card has no silhouette";
        EXPECT_EQ(bool(app.Picture("friendDetailPopupLoader/iconImage")), hasIcon);
        app.Tap("friendDetailPopupLoader/closeButton");
        // The popup takes some steps to disappear, and the next case must not tap the list while
        // it is there.
        EXPECT_TRUE(app.StepUntil([&] { return !app.IsVisible("friendDetailPopupLoader/closeButton"); }));
    }
}

TEST(Friend, LeadsToThePlayersOfTheLastStore) {
    Driver app;
    app.Open("Friend");
    app.Tap("rows/2");
    app.Tap("lastPlayedAtButton");
    EXPECT_EQ(app.Scene(), "Player");
    // Row 2 is the second friend, index 1 in the stored list.
    EXPECT_EQ(SceneData::GetTargetedData<PlayerStoresInfo>("storeDetail_store").id, TFriend::GetAll()[1].store_id);
}

TEST(Friend, AFriendIsRemovedFromTheirGarageOnceTheServerAgrees) {
    Driver app;
    app.Open("Friend");
    app.Tap("rows/1");
    app.Tap("garageButton");
    EXPECT_EQ(app.Text("friendNameText"), "ミナト");
    EXPECT_EQ(app.RowCount("rows"), 10);
    app.Tap("nextButton");
    // This garage has 12 cars: a page of 10 and a page of 2.
    EXPECT_EQ(app.RowCount("rows"), 2);

    // The refusal is used up by the first request, so the popup must stay open for another try.
    // The two quick taps after it send one request, which makes 2 in all.
    app.server.On("DeleteFriendship").Once().Fail(500);
    app.Tap("deleteButton");
    app.Tap("deletePopup/metter");
    app.Tap("deletePopup/deleteButton");
    app.Confirm();
    ASSERT_TRUE(app.IsVisible("deletePopup"));
    app.TapNow("deletePopup/deleteButton");
    app.Tap("deletePopup/deleteButton");
    app.Confirm();
    EXPECT_EQ(app.server.Count("DeleteFriendship"), 2);
    EXPECT_EQ(app.Scene(), "Friend");
    EXPECT_EQ(app.Text("friendCount"), "7/11");
    EXPECT_FALSE(app.Shows("ミナト"));
}

TEST(Friend, AGarageWithoutAFriendSendsNothingAndOneWithoutAListCountsZero) {
    Driver app;
    app.Open("FriendGarage");
    // No friend was selected, so there is nobody to delete and no one whose cars could be asked
    // for.
    EXPECT_FALSE(app.IsEnabled("deleteButton"));
    app.Open("AvatarBattleFriendCar");
    EXPECT_EQ(app.server.Count("GetCarList"), 0);

    // A default friend is enough to make the screen ask for cars. The answer then has no list at
    // all, which must read as zero.
    SceneData::SetData("selected_friend", TFriend{});
    app.server.On("GetCarList").Data(Json::object());
    app.Open("FriendGarage");
    EXPECT_EQ(app.Text("countText"), "00");
    EXPECT_TRUE(app.IsVisible("noDataText"));
}

TEST(Friend, TheIconChangesOnlyOnceTheServerHasIt) {
    Driver app;
    app.Open("SelectUserIcon");
    const int before = UserBasic::UserIconId();
    // Row 0 sets the icon id to 0, so the test proves nothing unless the player starts with
    // another one.
    ASSERT_NE(before, 0);
    app.server.On("EditUser").Once().Fail(500);
    app.Tap("rows/0");
    app.Confirm();
    EXPECT_EQ(UserBasic::UserIconId(), before);

    app.Tap("rows/0");
    EXPECT_EQ(app.server.LastCommand("EditUser")["icon_id"], 0);
    app.Confirm();
    EXPECT_EQ(UserBasic::UserIconId(), 0);
    EXPECT_TRUE(app.IsVisible("rows/0/isUseImage"));
    app.Open("Friend");
    // Icon id 0 leaves the player's row without a picture.
    EXPECT_FALSE(app.Picture("rows/0/iconImage"));
}

TOUR(Friends) {
    app.Open("Top");
    app.Tap("friendButton");
    app.Snapshot();
    app.Tap("rows/1");
    app.Snapshot("detail");
    app.Tap("garageButton");
    app.Snapshot();
    app.Tap("deleteButton");
    app.Snapshot("remove");
    app.Tap("deletePopup/deleteButton");
    app.Tap("TextPopup/centerButton");
    // The empty list is given for one request, to picture the list without friends.
    app.server.On("GetFriendList").Once().Data({{"friendships", Json::array()}});
    app.Tap("reloadButton");
    app.Snapshot("empty");
}

TOUR(UserIcon) {
    app.Open("Top");
    app.Tap("friendButton");
    app.Tap("rows/0");
    app.Snapshot("self");
    app.Tap("changeIconButton");
    app.Tap("rows/4");
    app.Confirm();
    app.Snapshot();
}

}  // namespace
}  // namespace velmor
