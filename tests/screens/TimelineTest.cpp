/*
 * Checks how the timeline pages, filters and opens its entries, with server answers built by Entry
 * and Page. A rule set on GetTimelineV2 stays for later taps until it is replaced or forgotten,
 * unless it is marked Once. The tests tell entries apart by their text, which Entry makes from the
 * id, and read the paging position from the recorded requests through LastCursor.
 */
#include "model/UserBasic.h"
#include "model/records/TCar.h"
#include "screens/shell/CarDetailType.h"
#include "screens/shell/SceneData.h"
#include "tests/support/Tour.h"

namespace velmor {
namespace {

using standin::Json;

// The id also serves as timestamp and text, so Entry(48) reads "48" on the page. The given members
// are merged last and win over these defaults.
Json Entry(int id, const Json& members = Json::object()) {
    Json entry = {{"id", id}, {"timestamp", id}, {"content", std::to_string(id)}};
    entry.update(members);
    return entry;
}

Json Page(const std::vector<Json>& entries, bool haveOlder = false) {
    return {{"timelines", entries}, {"have_older_timeline", haveOlder}};
}

/// The latest request for an older page, as opposed to a check for newer entries.
int LastCursor(Driver& app) {
    // A request without a timeline_id falls back to the cursor found so far, so checks for newer
    // entries do not disturb it: 50, none, 49 gives 49. The result is 0 if no request had one.
    int cursor = 0;
    for (const auto& request : app.server.Requests("GetTimelineV2"))
        cursor = request.commands.front().value("timeline_id", cursor);
    return cursor;
}

TEST(Timeline, AppendsPagesUpToTenAndAFailedOrEmptyOneLosesNothing) {
    Driver app;
    app.SignIn();
    app.server.On("GetTimelineV2").Data(Page({Entry(50), Entry(49)}, true));
    app.Open("Timeline");
    EXPECT_EQ(app.server.CommandNames(), QStringList({"GetTimelineV2", "GetCarList"}));

    app.server.Forget();
    app.server.On("GetTimelineV2").Fail(500);
    app.Tap("showMore");
    app.Confirm();
    app.server.Forget();
    app.server.On("GetTimelineV2").Data(Page({}, true));
    app.Tap("showMore");
    app.server.ClearRequests();
    app.server.On("GetTimelineV2").Data(Page({Entry(48)}, true));
    app.Tap("showMore");
    // Neither the failed nor the empty page moved the cursor, which is still the oldest entry
    // held, 49.
    EXPECT_EQ(LastCursor(app), 49);

    // Two entries from the first page, one from the last tap and seven from here make 10 rows,
    // although the server repeats entry 48. The button then goes, even with older entries still
    // announced.
    for (int page = 3; page < 10; ++page) app.Tap("showMore");
    EXPECT_EQ(app.RowCount("entries"), 10);
    EXPECT_FALSE(app.IsVisible("showMore"));

    // The check that goes with each page has seen another newest entry.
    app.server.On("GetTimelineV2").Data(Page({Entry(60, {{"type", 5}})}));
    // The new page replaces the ten rows, and its single entry of type 5 is not listed, so the
    // timeline reads as empty.
    app.Tap("newMessage");
    EXPECT_EQ(app.RowCount("entries"), 0);
    EXPECT_TRUE(app.IsVisible("noDataText"));
    EXPECT_FALSE(app.IsVisible("newMessage"));
}

TEST(Timeline, ReportsAFailedFirstPageButNotMissingCars) {
    Driver app;
    app.server.On("GetTimelineV2").Once().Http(500);
    app.Open("Timeline");
    ASSERT_NE(app.Message(), "");
    app.Confirm();
    EXPECT_TRUE(app.IsVisible("noDataText"));
    EXPECT_FALSE(app.IsVisible("showMore"));

    // A failing car list stays silent, because the entries can be shown without it.
    app.server.On("GetCarList").Fail(500);
    app.Tap("reloadButton");
    EXPECT_EQ(app.Message(), "");
    EXPECT_GT(app.RowCount("entries"), 0);
    EXPECT_FALSE(app.IsVisible("noDataText"));
}

TEST(Timeline, FiltersWhatItHasWithoutAskingAgain) {
    Driver app;
    // Tab 1 lists entries 3 and 1, and the stamp toggle leaves 1. Tab 2 lists only entry 2, which
    // is no stamp, so it stays empty until the toggle is off again.
    app.server.On("GetTimelineV2")
        .Data(Page({Entry(3), Entry(2, {{"target", 1}}), Entry(1, {{"result_type", "STAMP"}})}));
    app.Open("Timeline");
    app.Tap("tabs/1");
    EXPECT_EQ(app.RowCount("entries"), 2);
    app.Tap("stampToggle");
    EXPECT_EQ(app.Text("entries/0/contentText"), "1");
    app.Tap("tabs/2");
    EXPECT_TRUE(app.IsVisible("noDataText"));
    app.Tap("stampToggle");
    EXPECT_EQ(app.Text("entries/0/contentText"), "2");
    EXPECT_EQ(app.server.Count("GetTimelineV2"), 1);

    // Without an access code the tab asks a question first, and declining it hides even the
    // entries already loaded.
    UserBasic::SetRegisteredZeltagAccessCode({});
    app.Tap("tabs/1");
    app.Decline();
    EXPECT_TRUE(app.IsVisible("noDataText"));
    EXPECT_EQ(app.RowCount("entries"), 0);
}

TEST(Timeline, ARowShowsABadgeOrItsTextAndOpensItsCar) {
    Driver app;
    // The garage is opened first to fill TCar; GetFirst() would otherwise have no car to
    // dereference.
    app.Open("Garage");
    const TCar car = *TCar::GetFirst();
    const Json ofTheCar = {{"car_id", car.id}, {"type", 1}, {"visual_model_id", car.visual_model_id}};
    // Entry 2 has a level and so shows a badge in place of its text, and its car 1 is not in the
    // garage. Entry 1 names a car the player owns, and its type 1 opens the detail page at Burst.
    app.server.On("GetTimelineV2").Data(Page({Entry(2, {{"level", 5}, {"car_id", 1}}), Entry(1, ofTheCar)}));
    app.Open("Timeline");
    EXPECT_TRUE(app.IsVisible("entries/0/rankView"));
    EXPECT_FALSE(app.IsVisible("entries/0/contentText"));
    EXPECT_FALSE(app.IsVisible("entries/1/rankView"));
    EXPECT_TRUE(app.Picture("entries/1/logoImage"));

    app.Tap("entries/0");
    EXPECT_EQ(app.Message(), "This car is no longer in your garage.");
    app.Confirm();
    app.Tap("entries/1");
    EXPECT_EQ(SceneData::GetData<int>("carDetail_car_id"), static_cast<int>(car.id));
    EXPECT_EQ(SceneData::GetData<CarDetailType>("carDetail_initial_type"), CarDetailType::Burst);
}

TOUR(Timeline) {
    app.Open("Top");
    app.Tap("timelineButton");
    app.Snapshot();
    app.Tap("showMore");
    app.Tap("tabs/2");
    app.Snapshot("friends");
}

TOUR(TimelineWithoutACard) {
    app.SignIn(Driver::Preset::Rookie);
    app.Open("Top");
    UserBasic::SetRegisteredZeltagAccessCode({});
    app.Tap("timelineButton");
    // Brings up the question about the missing card; declining it leads to the empty list.
    app.Tap("tabs/1");
    app.Snapshot("no-card");
    app.Decline();
    app.Snapshot("empty");
}

}  // namespace
}  // namespace velmor
