/*
 * Exercises the Top page as a whole: which requests it makes and when, the presents and news on
 * arrival, version and maintenance messages, the nearest store, the licence, the scratch widget
 * and the timeline rows. Much of this depends on time, so the tests move the clock with SetNow or
 * let short spans pass with Wait. Counting requests shows what was asked again and what was not.
 * SignInWithPresentsDue and AwaitNearStore prepare the two parts that do not come with a plain
 * opening.
 */
#include "framework/config/BaseConfig.h"
#include "framework/popup/PopupManager.h"
#include "model/UserBasic.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Screen.h"
#include "platform/engine/widgets/Map.h"
#include "screens/home/library/TopTimelineItemView.h"
#include "screens/shell/VelmorSceneLoader.h"
#include "tests/support/Tour.h"

namespace velmor {
namespace {

using standin::Json;

/// Signs the veteran in, a quarter of an hour after the last check for presents.
void SignInWithPresentsDue(Driver& app) {
    app.SignIn();
    // The cycle is in minutes and addSecs takes seconds: 15 minutes give 900. The clock moves
    // after signing in, so the full cycle has passed when Top opens.
    app.SetNow(app.Now().addSecs(UserBasic::CheckDefaultApiCycle * 60));
}

void AwaitNearStore(Driver& app) {
    // The request comes some time after the page has opened, so time is stepped until it is seen,
    // and Settle then lets the answer arrive. A failed ASSERT leaves only this helper; the calling
    // test goes on.
    ASSERT_TRUE(app.StepUntil([&] { return app.server.Count("GetNearStoreList") > 0; }));
    app.Settle();
}

TEST(Top, LoadsWhatThePlayersLinksAllowAndAsksAgainOnlyWhenDue) {
    Driver app;
    // With location off, the page makes no request for a near store.
    app.devices.location.isEnabled = false;
    app.Open("Top");
    EXPECT_EQ(app.server.CommandNames().mid(0, 5), QStringList({"GetUserStatus", "GetQuestionnaire", "GetTimelineV2",
                                                                "GetScratchStatus", "GetTamvaleSchedule"}));
    EXPECT_FALSE(app.IsCovered());
    EXPECT_FALSE(PopupManager::ExistOpenedPopup());
    const auto newest = TTimeline::GetTimelines(TimelineTarget::All, 0);
    EXPECT_EQ(app.Text("secondEntry/contentText"), newest[1].content);
    EXPECT_TRUE(app.Picture("firstEntry/carImage"));

    // Opening again at once asks for no new schedule, while three minutes later it is due. The
    // questionnaire is still not asked for a second time.
    app.Open("Top");
    EXPECT_EQ(app.server.Count("GetTamvaleSchedule"), 1);
    app.SetNow(app.Now().addSecs(3 * 60));
    app.Open("Top");
    EXPECT_EQ(app.server.Count("GetTamvaleSchedule"), 2);
    EXPECT_EQ(app.server.Count("GetQuestionnaire"), 1);

    app.server.On("GetUserStatus").Edit([](Json& data) { data["is_hlid_related"] = false; });
    // Cleared so that the 0 below speaks of this opening alone; without the link the page does not
    // ask for the timeline and shows a placeholder.
    app.server.ClearRequests();
    app.Open("Top");
    EXPECT_EQ(app.server.Count("GetTimelineV2"), 0);
    EXPECT_EQ(app.Text("firstEntry/contentText"), "No activity to show yet.");
}

TEST(Top, TheFirstArrivalShowsThePresentsAndThenTheNews) {
    Driver app;
    SignInWithPresentsDue(app);
    // Types 1 and 3 show the title of their ticket and not the text sent along. Type 77 is no
    // known ticket, so its own text and count appear.
    app.server.On("PresentItem").Data(Json::parse(R"({"items": [{"type": 1, "count": 2, "text": "One"},
        {"type": 77, "count": 5, "text": "Two"}, {"type": 3, "count": 1, "text": "Three"}]})"));
    // Marks the first arrival, after which closing the last present leads on to the news.
    SceneData::SetData("start_up", true);
    app.Open("Top");
    EXPECT_EQ(app.Text("ticketTitle"), "Continue Ticket");
    EXPECT_TRUE(app.Picture("ticketImage"));
    // Only the last present can be declined; the earlier ones just lead to the next.
    EXPECT_FALSE(app.IsVisible("PresentItemPopup/leftButton"));
    app.Confirm();
    EXPECT_EQ(app.Text("descriptionText"), "Two");
    EXPECT_EQ(app.Text("countText"), "5");
    app.Confirm();
    EXPECT_EQ(app.Text("ticketTitle"), "600 HP Car Ticket");
    app.Decline();
    EXPECT_EQ(app.Scene(), "Topics");
    // The page has not loaded its own data yet. That happens on the way back from the news,
    // without asking for the presents again.
    EXPECT_EQ(app.server.Count("GetUserStatus"), 0);

    app.Back();
    EXPECT_EQ(app.Scene(), "Top");
    EXPECT_EQ(app.server.Count("GetUserStatus"), 1);
    EXPECT_EQ(app.server.Count("PresentItem"), 1);
}

TEST(Top, TheLastPresentLeadsToTheTicketBoxAndTheNewsWaitsForTheReturn) {
    Driver app;
    SignInWithPresentsDue(app);
    SceneData::SetData("start_up", true);
    app.Open("Top");
    app.Confirm();
    app.Confirm();
    EXPECT_EQ(app.Scene(), "TicketBox");
    app.Back();
    EXPECT_EQ(app.Scene(), "Topics");
}

TEST(Top, OnlyMaintenanceAndAForcedUpdateStopThePage) {
    Driver app;
    SignInWithPresentsDue(app);
    // Every request to the API fails, yet the page opens uncovered and without a message.
    app.server.On("/api").Http(500);
    SceneController::FadeSceneOut(0);
    app.Step(2);
    app.Open("Top");
    EXPECT_FALSE(app.IsCovered());
    EXPECT_EQ(app.Message(), "");
    EXPECT_FALSE(UserBasic::CheckPresentApi());

    app.server.Forget();
    // Unlike the 500 above, a 503 on the first request shows its message and keeps the page
    // covered until it is confirmed.
    app.server.On("GetUserStatus").Once().Fail(503, "Back soon");
    app.Tap("newsButton");
    VelmorSceneLoader::LoadTopScene();
    app.Settle();
    EXPECT_EQ(app.Message(), "Back soon");
    EXPECT_TRUE(app.IsCovered());
    app.Confirm();
    EXPECT_FALSE(app.IsCovered());
    EXPECT_EQ(app.server.Count("GetScratchStatus"), 2);
}

TEST(Top, OffersANewVersionOnceAndRetriesAFailedPreload) {
    Driver app;
    app.SignIn();
    app.server.SetLatestClientVersion(BaseConfig::AppVersion + 1);
    app.server.On("/ticket/tickets").Http(500);
    app.Open("Top");
    EXPECT_EQ(app.Message(), "A new version of the app is available.");
    app.Decline();
    // The preload runs beside the page, so its error appears some time after the version offer is
    // declined.
    ASSERT_TRUE(app.StepUntil([&] { return app.Message().startsWith("The download failed"); }));
    app.Settle();

    // Lifts the failure and resets the count, so that the single request below is the retry.
    app.server.Forget();
    app.server.ClearRequests();
    app.Confirm();
    EXPECT_EQ(app.server.Count("/ticket/tickets"), 1);
    app.Open("Top");
    EXPECT_EQ(app.Message(), "");
}

TEST(Top, AsksForTheNearestStoreOnceAndShowsIt) {
    Driver app;
    app.server.On("GetNearStoreList").Edit([](Json& data) {
        data["mile_number_today"] = 25;
        data["stores"][0].update({{"name", "Pit Lane"}, {"is_eventing", true}, {"is_welcoming_invitation", false}});
    });
    app.Open("Top");
    AwaitNearStore(app);
    // Time for a repeated request to show up, if there were one.
    app.Wait(5);
    EXPECT_EQ(app.server.Count("GetNearStoreList"), 1);
    EXPECT_EQ(app.Text("storeName"), "Pit Lane");
    EXPECT_EQ(app.Text("mileNumberToday"), "25");
    EXPECT_TRUE(app.IsEnabled("eventingToggle"));
    EXPECT_FALSE(app.IsEnabled("welcomingToggle"));
    EXPECT_TRUE(app.IsVisible("checkInButton"));
    EXPECT_FALSE(app.IsVisible("checkInButtonAlready"));
    EXPECT_GT(app.Find("nearStoreView").Find("mapView").Find<Map>("tileMap").Markers().size(), 1u);

    // The count has to be cleared as well as the rule, or AwaitNearStore would see the earlier
    // request and return before the new answer is in.
    app.server.Forget();
    app.server.ClearRequests();
    app.server.On("GetNearStoreList").Data(Json::object());
    app.Open("Top");
    AwaitNearStore(app);
    EXPECT_EQ(app.Text("storeName"), "");
    EXPECT_FALSE(app.IsVisible("checkInButton"));
}

TEST(Top, ShowsTheLicenceOnceOneIsSavedAndLocksTheTimelineForASecond) {
    Driver app;
    app.Open("Top");
    EXPECT_FALSE(app.IsVisible("licenseImage"));

    UserBasic::SetLicenceImageSmall(Bitmap::Filled(94, 168, Color::White()));
    // Loads the scene directly so that Wait measures from its start: at 0.9 seconds the button is
    // still locked, at 1.1 it is free.
    Engine::Instance().LoadScene("Top");
    app.Wait(0.9);
    EXPECT_EQ(app.Picture("licenseImage").Size(), (Vector2{168, 94}));
    EXPECT_FALSE(app.IsEnabled("timelineButton"));
    app.Wait(0.2);
    EXPECT_TRUE(app.IsEnabled("timelineButton"));
}

TEST(Top, TheScratchWidgetCountsPlaysAndCards) {
    struct Case {
        int plays;
        int cards;
        QString left;
        QString badge;
    };
    Driver app;
    // Three plays are needed: 0 leaves 3, 2 leaves 1 in the singular, and 3 leaves no text. The
    // badge is hidden at 0 and stops at 99 for 150 cards.
    for (const Case& each : {Case{0, 0, "3 plays to go", ""}, {2, 150, "1 play to go", "99"}, {3, 7, "", "7"}}) {
        // Captured by value, because the rule stays with the server after this turn of the loop.
        app.server.On("GetScratchStatus").Edit([each](Json& data) {
            data.update({{"play_count", each.plays}, {"possession_scratch_count", each.cards}});
        });
        app.Open("Top");
        EXPECT_EQ(app.Texts("topScratchView").filter("to go").join(""), each.left);
        EXPECT_EQ(app.IsVisible("scratchCount") ? app.Text("scratchCount") : "", each.badge);
        EXPECT_FLOAT_EQ(app.Find("playCountImage").Get("value").toFloat(), each.plays / 3.f);
    }

    // A stored status of a day that is over counts for nothing.
    app.SetNow(app.Now().addDays(2));
    app.server.On("GetScratchStatus").Fail(500);
    // Two days later the presents are due again and would cover the page.
    app.server.On("PresentItem").Data(Json::object());
    app.Open("Top");
    app.Open("Top");
    EXPECT_EQ(app.Text("playCountText"), "0");
    EXPECT_EQ(app.Text("timeUpToPeriod"), "0 h 0 min left");
    EXPECT_FALSE(app.IsVisible("scratchCount"));
}

TEST(Top, ARowWithoutPicturesShowsAnEntryOrNothingAndWhoseItIs) {
    Driver app;
    auto& row = Engine::Instance().Persistent().Instantiate<TopTimelineItemView>(Screen::Instance().Overlay(0));
    const auto nameColour = [&] {
        const Color colour = app.Find("TopTimelineItemView/userName").ColorProperty("color");
        // Whole numbers from 0 to 255 can be compared exactly, which the float channels could not.
        return std::array{qRound(colour.r * 255), qRound(colour.g * 255), qRound(colour.b * 255)};
    };
    row.Initialize(TTimeline{.target = TimelineTarget::Friend, .user_name = "Rin", .content = "Won"});
    EXPECT_EQ(app.Texts("TopTimelineItemView").size(), 3);
    EXPECT_FALSE(app.IsVisible("TopTimelineItemView/targetMe"));
    EXPECT_TRUE(app.IsVisible("TopTimelineItemView/targetFriend"));
    EXPECT_EQ(nameColour(), (std::array{255, 17, 47}));

    // The same row is filled three times, so each call must also undo what the one before left:
    // the mark for the player's own entry appears here and has to be gone again after the empty
    // one.
    row.Initialize(TTimeline{.target = TimelineTarget::Me, .user_name = "Kanata"});
    EXPECT_TRUE(app.IsVisible("TopTimelineItemView/targetMe"));
    EXPECT_EQ(nameColour(), (std::array{255, 181, 17}));

    row.Initialize(std::nullopt);
    EXPECT_TRUE(app.Texts("TopTimelineItemView").isEmpty());
    EXPECT_FALSE(app.IsVisible("TopTimelineItemView/targetMe"));
}

TOUR(Top) {
    SignInWithPresentsDue(app);
    app.Open("Top");
    app.Snapshot("present");
    app.Confirm();
    app.Snapshot("last-present");
    // Without the start_up flag, declining the last present stays on Top, where the store can then
    // load.
    app.Decline();
    AwaitNearStore(app);
    app.Snapshot();
    app.Tap("scratchHelpButton");
    app.Snapshot("scratch-tutorial");
}

TOUR(TopAfterACheckIn) {
    app.server.On("GetNearStoreList").Edit([](Json& data) {
        data.update({{"is_today_checkedin", true}, {"mile_number_today", 30}});
        data["stores"][0].update({{"is_eventing", true}, {"is_welcoming_invitation", true}});
    });
    app.Open("Top");
    AwaitNearStore(app);
    app.Snapshot("checked-in");
}

TOUR(TopOfANewPlayer) {
    app.SignIn(Driver::Preset::Rookie);
    app.devices.location.isEnabled = false;
    app.Open("Top");
    app.Snapshot("empty");
}

}  // namespace
}  // namespace velmor
