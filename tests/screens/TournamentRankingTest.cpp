/*
 * Checks the tournament ranking, its event picker, the page of a single store and the debug
 * pop-up. The tests look at the requests as well as at the screen, because when the app must not
 * ask again is as much a rule here as what it shows. The chosen event and round outlive a scene,
 * so the order of picks and returns decides what the next opening shows. The path "rows" means the
 * picker's rows while it is open and the ranking's rows otherwise.
 */
#include "framework/text/Localize.h"
#include "platform/engine/Engine.h"
#include "screens/ranking/RankingKeys.h"
#include "screens/ranking/RankingUpperFilterView.h"
#include "tests/support/Driver.h"

namespace velmor {
namespace {

using standin::Json;

constexpr const char* rankList = "GetTamvaleRankList";

// Takes an index or "=" and the row's text. It works on the ranking and on the store page alike,
// as both have the event button.
void Pick(Driver& app, const QString& row) {
    app.Tap("eventButton");
    app.Tap("rows/" + row);
}

TEST(TournamentRanking, ThePickerReloadsTheRankingAndTheEntryIsAskedOnceAnEvent) {
    Driver app;
    app.Open("RankingTamvale");
    EXPECT_EQ(app.Text("eventButton/value"), "Store Tournament 3 : Region Final");
    EXPECT_EQ(app.Text("progressStatus"), "In progress");
    EXPECT_TRUE(app.server.LastCommand(rankList).contains("region_id"));

    app.Tap("eventButton");
    // Events and their rounds share one flat list: row 0 is an event, rows 1 to 3 are its rounds,
    // and row 5 is the final of tournament 2.
    EXPECT_EQ(app.Texts("rows"),
              (QStringList{"Store Tournament 3", "Region Final", "Second Qualifier", "First Qualifier",
                           "Store Tournament 2", "Grand Final", "Store Tournament 1", "Grand Final"}));
    app.Tap("rows/=First Qualifier");
    // The pick reloads the ranking in place and leaves no second scene loaded.
    EXPECT_EQ(Engine::Instance().LoadedScenes(), QStringList{"RankingTamvale"});
    EXPECT_EQ(app.server.LastCommand(rankList)["round_id"], 0);
    EXPECT_EQ(app.Text("progressStatus"), "Results in");
    EXPECT_TRUE(app.IsVisible("rows/1/raundPassImage"));
    EXPECT_FALSE(app.IsVisible("rows/2/raundPassImage"));
    // The entry belongs to the event, so another round of the same event does not ask for it
    // again.
    EXPECT_EQ(app.server.Count("GetTamvaleUserInfo"), 1);

    app.Tap("rows/5");
    EXPECT_EQ(app.Scene(), "RankingTamvale") << "the game's own team has no ranking";
    app.Tap("selfToggle");
    EXPECT_EQ(app.RowCount("rows"), 1);
    // One request for the opening and one for the pick; neither the tap on row 5 nor the toggle
    // sent another.
    EXPECT_EQ(app.server.Count(rankList), 2);

    Pick(app, "5");
    EXPECT_EQ(app.server.LastCommand("GetTamvaleUserInfo")["competition_id"], 2);
    EXPECT_EQ(app.Text("progressStatus"), "Final results");
}

TEST(TournamentRanking, TheWayBackFromAStoreAsksAgainOnlyWhenTheRoundChanged) {
    Driver app;
    // Reverses the first answer only. If the way back asked for the list again, the normal order
    // would return and another store would lead.
    app.server.On(rankList).Once().Edit(
        [](Json& data) { std::ranges::reverse(data["ranks"].get_ref<Json::array_t&>()); });
    app.Open("RankingTamvale");
    const QString leader = app.Text("rows/0/storeName");
    app.Tap("rows/0");
    EXPECT_EQ(app.Text("rows/0/storeName"), leader);
    EXPECT_EQ(app.RowCount("rows"), 24);
    app.Tap("mvpToggle");
    EXPECT_EQ(app.RowCount("rows"), 3);
    EXPECT_TRUE(app.IsVisible("rows/1/changeImage"));
    app.Tap("selfToggle");
    EXPECT_EQ(app.RowCount("rows"), 2);
    // Turns this filter off again and leaves the MVP one on, which is checked after the return.
    app.Tap("selfToggle");

    app.Tap("backButton");
    EXPECT_EQ(app.Text("rows/0/storeName"), leader);
    // One request for the list and one for the store; the way back added none.
    EXPECT_EQ(app.server.Count(rankList), 2);

    app.Tap("rows/0");
    EXPECT_TRUE(app.IsOn("mvpToggle"));
    Pick(app, "=Second Qualifier");
    EXPECT_EQ(app.Scene(), "RankingTamvaleStore");
    app.Tap("backButton");
    // The round was changed on the store page, so the kept list no longer fits and is asked for
    // again with round 1.
    EXPECT_EQ(app.server.LastCommand(rankList)["type"], 0);
    EXPECT_EQ(app.server.LastCommand(rankList)["round_id"], 1);
}

TEST(TournamentRanking, TheStateDescribesTheRoundShown) {
    using enum TamvaleProgressStatus;
    // The same status reads differently by round: in the second period the first round has its
    // results, while the region final shows nothing yet. The value 11, made by a cast, gives an
    // empty text.
    const std::tuple<TamvaleProgressStatus, TamvaleRound, const char*> cases[] = {
        {Announcement, TamvaleRound::Tamvale, "Coming soon"},
        {SecondPeriodInSession, TamvaleRound::FirstRound, "Results in"},
        {SecondPeriodInSession, TamvaleRound::RegionFinal, ""},
        {RegionFinalAggregating, TamvaleRound::RegionFinal, "Counting"},
        {static_cast<TamvaleProgressStatus>(11), TamvaleRound::FirstRound, ""},
    };
    Driver app;
    app.Open("RankingTamvale");
    for (const auto& [status, round, text] : cases) {
        // Sets the state on the view itself, so one open scene serves every case.
        Engine::Instance().Find<RankingUpperFilterView>()->InitializeForTamvale(3, round, status);
        EXPECT_EQ(app.Text("progressStatus"), text) << static_cast<int>(status);
    }
}

TEST(TournamentRanking, AnotherRankingsArrowKeepsTheRoundAndTheEntry) {
    Driver app;
    app.Open("RankingSelect");
    app.Tap("tamvaleButton");
    Pick(app, "=Second Qualifier");
    app.Back();
    app.Tap("taButton");
    app.Tap("backButton");
    // Forgets the requests made so far, so the count of 0 below speaks for the last opening alone.
    app.server.ClearRequests();
    app.Tap("tamvaleButton");
    EXPECT_EQ(app.Text("eventButton/value"), "Store Tournament 3 : Second Qualifier");
    EXPECT_EQ(app.server.LastCommand(rankList)["round_id"], 1);
    EXPECT_EQ(app.server.Count("GetTamvaleUserInfo"), 0);
}

TEST(TournamentRanking, AnotherEventsRoundAndEntryAreNotUsed) {
    Driver app;
    app.Open("RankingTamvale");
    Pick(app, "=First Qualifier");
    app.Back();
    app.Open("RankingCompetition");
    Pick(app, "2");
    app.Back();
    app.Open("RankingTamvale");
    // The event picked in the other ranking carries over, but the First Qualifier does not, and
    // the Grand Final is shown instead.
    EXPECT_EQ(app.Text("eventButton/value"), "Store Tournament 1 : Grand Final");
    EXPECT_EQ(app.server.LastCommand("GetTamvaleUserInfo")["competition_id"], 1);

    // With an id that is none of the three events, the screen falls back to what a first opening
    // shows.
    RankingKeys::eventId.Set(77);
    app.Open("RankingTamvale");
    EXPECT_EQ(app.Text("eventButton/value"), "Store Tournament 3 : Region Final");
}

TEST(TournamentRanking, APlayerWhoDidNotEnterSeesTheRegionFinalWithOrWithoutAPosition) {
    Driver app;
    app.SignIn(Rig::Preset::Rookie);
    app.Open("RankingTamvale");
    EXPECT_TRUE(app.server.LastCommand(rankList).contains("latitude"));

    app.devices.location.isEnabled = false;
    app.Open("RankingTamvale");
    // Closes the message that comes up when the location is switched off; the request then goes
    // out without a position.
    app.Confirm();
    EXPECT_FALSE(app.server.LastCommand(rankList).contains("latitude"));
    EXPECT_GT(app.RowCount("rows"), 0);

    Pick(app, "=First Qualifier");
    // Two openings made these two requests. Picking a qualifier without an entry sends none and
    // shows a text instead.
    EXPECT_EQ(app.server.Count(rankList), 2);
    EXPECT_EQ(app.Text("noDataText"), Localize("ranking_no_info_to_display_no_enter"));
}

TEST(TournamentRanking, WithoutAStoredScheduleRetryAsksAgainAtOnce) {
    Driver app;
    app.SignIn();
    // With a schedule in store the screen would not have to ask, and the failure below would not
    // be met.
    TTamvaleSchedule::Clear();
    app.server.On("GetTamvaleSchedule").Once().Fail(503);
    app.Open("RankingTamvale");
    app.Confirm();
    EXPECT_GT(app.RowCount("rows"), 0);

    app.Open("RankingTamvale");
    // The failed request and its retry; the second opening uses the schedule that the retry
    // stored.
    EXPECT_EQ(app.server.Count("GetTamvaleSchedule"), 2);
}

TEST(TournamentRanking, TheDebugCarMustBeANumberAndGoesWithInStoreRequests) {
    Driver app;
    app.Open("RankingTamvale");
    // The visit to a store and back leaves a list that could be reused, so the type 0 request
    // below proves that the debug pop-up reloads it.
    app.Tap("rows/0");
    app.Tap("backButton");
    app.Tap("debugButton");
    app.Tap("choices/1");
    // Nothing, a number with a letter in it, and a number too large for 32 bits.
    for (const char* refused : {"", "12a", "99999999999"}) {
        app.Type("carIdInputField", refused);
        app.Tap("debugPopup/rightButton");
        EXPECT_NE(app.Message(), "") << refused;
        app.Confirm();
    }
    app.Type("carIdInputField", "12");
    app.Tap("debugPopup/rightButton");
    EXPECT_EQ(app.server.LastCommand(rankList)["type"], 0) << "a reload asks afresh";
    app.Tap("rows/0");
    EXPECT_EQ(app.server.LastCommand(rankList)["car_id"], 12);

    app.Back();
    app.Tap("debugButton");
    app.Tap("choices/0");
    app.Tap("debugPopup/rightButton");
    app.Tap("rows/0");
    EXPECT_FALSE(app.server.LastCommand(rankList).contains("car_id"));
}

}  // namespace
}  // namespace velmor
