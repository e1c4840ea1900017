/*
 * Exercises the ranking screens from three sides: what the rows show, which filter keys survive a
 * change of screen, and what the app asks of the server. Most checks compare the parameters of the
 * latest `GetRankList` request, picked out by `Asked`, with the rows that then appear. The filters
 * live in `RankingKeys`, outside any one screen, so tests can set them before opening a scene and
 * can check when they are dropped. The tours reuse the same steps to make snapshots.
 */
#include <QQuickItem>

#include "framework/popup/TextPopup.h"
#include "model/UserBasic.h"
#include "model/master/MCarModel.h"
#include "screens/ranking/RankingKeys.h"
#include "tests/support/Tour.h"

namespace velmor {
namespace {

using standin::Json;

/// The parameters of the last ranking request that are among `names`.
Json Asked(Driver& app, std::initializer_list<const char*> names) {
    const Json command = app.server.LastCommand("GetRankList");
    Json asked = Json::object();
    // A parameter that the request lacks is left out of the result instead of becoming null.
    // Comparing with a complete object therefore also proves that the other names were not sent.
    for (const char* name : names)
        if (command.contains(name)) asked[name] = command[name];
    return asked;
}

void OpenRanking(Driver& app, const QString& button) {
    app.Open("RankingSelect");
    app.Tap(button);
}

void ChooseModel(Driver& app, const QString& row) {
    app.Tap(row);
    // Choosing a model returns to the time-attack ranking with a delay, so the scene is awaited
    // before the app settles. The same holds for the row that stands for all models.
    app.WaitForScene("RankingTA");
    app.Settle();
}

TEST(TimeAttack, EveryFilterChangesWhatIsAskedAndShownUntilTheArrowForgetsThem) {
    Driver app;
    const auto filters = [&] {
        return Asked(
            app, {"course_id", "registered_area", "maker_id", "model_id", "is_my_car", "rank_offset", "rank_limit"});
    };
    // Area, maker and model are missing on purpose: without a filter they must not be sent at all.
    const Json unfiltered{{"course_id", 0}, {"is_my_car", false}, {"rank_offset", 1}, {"rank_limit", 100}};
    OpenRanking(app, "taButton");
    EXPECT_EQ(filters(), unfiltered);
    EXPECT_EQ(app.RowCount("rows"), 100);

    app.Tap("courseButton");
    // Row 0 is the course in use, so tapping it must leave the filter screen open. Row 2 then
    // closes it and sets `course_id` to 2.
    app.Tap("rows/0");
    EXPECT_EQ(app.Scene(), "RankingFilterCourse") << "the marked row is no choice";
    app.Tap("rows/2");
    app.Tap("prefectureButton");
    app.Tap("rows/=東京都");
    app.Tap("modelButton");
    app.Tap("rows/2/parentToggle");
    ChooseModel(app, "rows/2/childrenItemContainer/0");
    app.Tap("selfToggle");
    // Forgetting the earlier requests here makes the count below cover just the choice of the zone
    // and the return to the ranking.
    app.server.ClearRequests();
    app.Tap("zoneButton");
    EXPECT_EQ(app.RowCount("rows"), 6);
    app.Tap("rows/5");

    // Row 2 of the maker list was opened above, and it matches entry 1 here: the rows run one
    // ahead of the model data.
    const MCarModel model = MCarModel::MakerFilterCarModels(RankingType::Timeattack)[1].carModels[0];
    EXPECT_EQ(filters(), (Json{{"course_id", 2},
                               {"registered_area", 13},
                               {"maker_id", model.maker_id},
                               {"model_id", model.model_id},
                               {"is_my_car", true},
                               {"rank_offset", 801},
                               {"rank_limit", 200}}));
    // The zone in row 5 covers ranks 801 to 1000, hence the offset 801 and the limit 200. Coming
    // back also sets the own-car switch to its stored state, and that must not count as a tap that
    // asks again.
    EXPECT_EQ(app.server.Count("GetRankList"), 1) << "restoring the switch asks nothing";
    for (const QString& text :
         QStringList{"Lantern Ring", "東京都", model.model_name1, model.model_name2, "801 – 1000"})
        EXPECT_TRUE(app.Shows(text, "filterView")) << text.toStdString();
    EXPECT_TRUE(app.IsVisible("noDataText"));

    app.Tap("modelButton");
    EXPECT_TRUE(app.IsOn("rows/2/childrenItemContainer/0"));
    // This tap comes straight after opening and must be ignored, even a full second later. After
    // the next opening the test waits half a second first, and then the same tap works.
    app.Tap("targetNoneToggle");
    app.Wait(1);
    EXPECT_EQ(app.Scene(), "RankingFilterMakerAndModel") << "all models are heard only half a second after opening";
    app.Back();
    app.WaitForScene("RankingTA");
    app.Tap("modelButton");
    app.Wait(0.5);
    ChooseModel(app, "targetNoneToggle");
    EXPECT_EQ(Asked(app, {"maker_id", "model_id"}), Json::object());

    // There are two ways out. Going back with `Back` keeps the filters, so course 2 is asked for
    // again, whereas the screen's own `backButton` resets them to the unfiltered request.
    app.Back();
    app.Tap("taButton");
    EXPECT_EQ(filters()["course_id"], 2);
    app.Tap("backButton");
    app.Tap("taButton");
    EXPECT_EQ(filters(), unfiltered);
}

TEST(TimeAttack, RowsAreNumberedFromTheZoneAndOpenTheirPicture) {
    Driver app;
    // The two edited records arrive in the wrong order, rank 7 before rank 3. The screen sorts
    // them, so the record with time 0 lands in row 0 and the player's own car in row 1.
    app.server.On("GetRankList").Edit([](Json& data) {
        data["ranks"][0].update({{"rank", 7}, {"time", 158'904}, {"is_my_car", true}});
        data["ranks"][1].update({{"rank", 3}, {"time", 0}, {"is_my_car", false}});
    });
    RankingKeys::category.Set(2);
    app.Open("RankingTA");
    EXPECT_EQ(app.RowCount("rows"), 200);
    // The number comes from the zone and the row, not from the record: the zone starts at 201, so
    // row 0 shows 201 although its record says 3. A time of 0 gives an empty text, and 158904
    // milliseconds are 2 minutes, 38 seconds and 904 thousandths.
    EXPECT_EQ(app.Text("rows/0/rankText"), "201");
    EXPECT_EQ(app.Text("rows/0/time"), "");
    EXPECT_EQ(app.Text("rows/1/time"), "02’38”904");
    EXPECT_FALSE(app.IsVisible("rows/0/myObject"));
    EXPECT_TRUE(app.IsVisible("rows/1/myObject"));
    app.Find("rows").LayOut();
    EXPECT_FALSE(app.IsVisible("rows/199/carName")) << "only the rows in view are drawn";

    // Row 199 was not drawn a moment ago. Tapping it brings it into view, and the popup must carry
    // the car name of that very row.
    app.Tap("rows/199");
    EXPECT_TRUE(app.IsVisible("listView/rows/199/carName"));
    EXPECT_EQ(app.Text("albumPopup/titleField"), app.Text("listView/rows/199/carName"));
    app.Tap("fullScreenButton");
    EXPECT_TRUE(app.IsVisible("fullScreenImage"));
}

TEST(TimeAttack, TheOwnCarSwitchNeedsACard) {
    Driver app;
    app.SignIn();
    // The player is signed in but has no access code, which alone must be enough to disable the
    // switch.
    UserBasic::SetRegisteredZeltagAccessCode({});
    app.Open("RankingTA");
    EXPECT_FALSE(app.IsEnabled("selfToggle"));
}

TEST(Rankings, ARowOutOfViewIsOutOfTheSceneUntilItIsScrolledTo) {
    Driver app;
    RankingKeys::category.Set(2);
    app.Open("RankingTA");
    app.Find("rows").LayOut();
    QQuickItem& first = *app.Find("rows/0").Item();
    QQuickItem& last = *app.Find("rows/199").Item();
    // The height, the name and the whole picture are noted before scrolling, as the yardstick for
    // the checks after it.
    const double height = last.height();
    const QString name = app.Text("rows/0/carName");
    const Bitmap top = app.Capture();
    EXPECT_FALSE(first.childItems().isEmpty());
    EXPECT_TRUE(last.childItems().isEmpty()) << "its card and texts are not in the scene";

    // At the bottom the roles are swapped: the first row gives up its child items and the last one
    // gains its own. The height of a row must not depend on that, or the list would shift while it
    // is scrolled.
    app.Wheel("rows", -400);
    EXPECT_TRUE(first.childItems().isEmpty());
    EXPECT_TRUE(app.IsVisible("rows/199/carName"));
    EXPECT_FALSE(app.Text("rows/199/carName").isEmpty());
    EXPECT_EQ(last.height(), height);

    app.Wheel("rows", 400);
    EXPECT_TRUE(app.IsVisible("rows/0/carName"));
    EXPECT_EQ(app.Text("rows/0/carName"), name);
    EXPECT_TRUE(app.Capture() == top);
}

TEST(Rankings, AFailureLeavesAnEmptyListAndAWayOn) {
    const std::pair<const char*, const char*> failures[] = {
        {"RankingTA", "GetRankList"},
        {"RankingCompetition", "GetGhostCompetitionSchedule"},
        {"RankingCompetition", "GetRankList"},
        {"RankingvsOverseaAvatar", "GetVsOverseaAvatarSchedule"},
        {"RankingvsOverseaAvatar", "GetRankList"},
        {"RankingTamvale", "GetTamvaleUserInfo"},
        {"RankingTamvale", "GetTamvaleRankList"},
    };
    Driver app;
    app.SignIn();
    // One app serves all the pairs, so each failure is forgotten at the end of its round.
    // Otherwise it would also strike the next scene, and the later command of a pair would never
    // be reached.
    for (const auto& [scene, command] : failures) {
        SCOPED_TRACE(std::string(scene) + " " + command);
        app.server.On(command).Fail(500);
        app.Open(scene);
        EXPECT_NE(app.Message(), "");
        app.Confirm();
        app.Tap("selfToggle");
        // The switch may send a request that fails again, or may ask nothing, so a second message
        // is confirmed only if there is one.
        if (!app.Message().isEmpty()) app.Confirm();
        EXPECT_FALSE(app.IsCovered());
        EXPECT_TRUE(app.IsVisible("noDataText"));
        app.Tap("backButton");
        app.server.Forget(command);
    }
}

TEST(Rankings, KeysLeftByAnotherKindOfRankingAreNotUsed) {
    Driver app;
    RankingKeys::category.Set(3);
    for (const char* scene : {"RankingCompetition", "RankingvsOverseaAvatar"}) {
        // The key is set anew for each scene. Were it used, event 77 would be asked for instead of
        // 3, and the category set above would narrow the list to another zone.
        RankingKeys::eventId.Set(77);
        app.Open(scene);
        EXPECT_EQ(app.server.LastCommand("GetRankList")["competition_id"], 3) << scene;
        EXPECT_GE(app.RowCount("rows"), 50) << scene;
    }
}

TEST(GhostCompetition, ShowsTheNewestOrThePickedEvent) {
    // Millimetres become metres in single precision, whose exact value the two decimals round.
    const std::pair<int, QString> distances[] = {{12'345, "12.35m"}, {999, "1.00m"},  {1115, "1.12m"},
                                                 {45, "0.05m"},      {2675, "2.67m"}, {125, "0.13m"}};
    Driver app;
    app.server.On("GetRankList").Edit([&](Json& data) {
        for (size_t row = 0; row < std::size(distances); ++row) data["ranks"][row]["result"] = distances[row].first;
        // Rank 0 means no rank and is shown as a dash.
        data["ranks"][0]["rank"] = 0;
    });
    OpenRanking(app, "competitionButton");
    EXPECT_EQ(Asked(app, {"type", "competition_id", "rank_offset", "rank_limit"}),
              (Json{{"type", 3}, {"competition_id", 3}, {"rank_offset", 1}, {"rank_limit", 150}}));
    EXPECT_EQ(app.Text("progressStatus"), "Main event on");
    EXPECT_EQ(app.Text("rows/0/rankText"), "-");
    // In single precision 2.675 lies just below the half and gives 2.67, while 1.115 lies just
    // above it and gives 1.12. 0.125 is exact, and that tie goes up to 0.13.
    for (size_t row = 0; row < std::size(distances); ++row)
        EXPECT_EQ(app.Text(Format("rows/{0}/distance", row)), distances[row].second);

    app.Tap("zoneButton");
    EXPECT_EQ(app.RowCount("rows"), 1);
    app.Back();
    app.Tap("eventButton");
    EXPECT_TRUE(app.IsOn("rows/0"));
    // The events are listed newest first: row 0 is event 3, which is marked as the current one,
    // and row 2 is event 1. The schedule is not fetched again for the change.
    app.Tap("rows/2");
    EXPECT_EQ(app.server.LastCommand("GetRankList")["competition_id"], 1);
    EXPECT_EQ(app.server.Count("GetGhostCompetitionSchedule"), 1);
    EXPECT_EQ(app.Text("eventButton/value"), "Ghost Cup 1");
    EXPECT_EQ(app.Text("progressStatus"), "Results in");

    app.Tap("informationButton");
    EXPECT_EQ(app.Message().count("from 20"), 2);
    EXPECT_EQ(TextPopup::Instance().messageField.Get("horizontalAlignment").toInt(), Qt::AlignLeft);
}

TEST(OverseasRanking, AStoreOpensItsTop20OverTheListThatStaysAsItWas) {
    Driver app;
    OpenRanking(app, "vsOverseaAvatarButton");
    EXPECT_EQ(app.RowCount("rows"), 50);
    app.Tap("selfToggle");
    app.Tap("eventButton");
    app.server.ClearRequests();
    app.Tap("rows/1");
    EXPECT_EQ(app.server.Count("GetRankList"), 1);
    ASSERT_EQ(app.RowCount("rows"), 1);

    const QString store = app.Text("rows/0/storeName");
    app.Tap("rows/0");
    EXPECT_EQ(app.Text("headerView/storeName"), store);
    // The own-car switch was turned on in the list before, yet the store's ranking starts with it
    // off: the two screens keep separate switches.
    EXPECT_EQ(Asked(app, {"type", "competition_id", "is_my_car"}),
              (Json{{"type", 2}, {"competition_id", 2}, {"is_my_car", false}}));
    EXPECT_EQ(app.RowCount("rows"), 20);
    app.Tap("headerView");
    app.Tap("selfToggle");
    EXPECT_EQ(app.RowCount("rows"), 3);

    app.Back();
    EXPECT_TRUE(app.IsVisible("rows/0/storeName"));
    // The three requests are the chosen event, the store's top 20 and the switch inside it. Going
    // back adds none, as the list is still there.
    EXPECT_EQ(app.server.Count("GetRankList"), 3);
    app.Tap("backButton");
    EXPECT_FALSE(RankingKeys::overseaStore.Get() || RankingKeys::selfCar.Get());
}

void TourTo(Driver& app, const QString& button) {
    // Starting from the top screen each time lets one tour call this helper several times,
    // whatever screen it is on.
    app.Open("Top");
    app.Tap("rankButton");
    app.Tap(button);
    app.Snapshot();
}

TOUR(RankingTimeAttack) {
    TourTo(app, "taButton");
    app.Tap("rows/1");
    app.Snapshot("car");
    app.Tap("albumPopup/closeButton");
    for (const char* filter : {"courseButton", "prefectureButton", "zoneButton"}) {
        app.Tap(filter);
        app.Snapshot();
        // Leaving by `Back` chooses nothing, so the next filter is opened from an unchanged
        // ranking.
        app.Back();
    }
    app.Tap("modelButton");
    app.Tap("rows/1/parentToggle");
    app.Snapshot();
    ChooseModel(app, "rows/1/childrenItemContainer/0");
    app.Tap("zoneButton");
    app.Tap("rows/5");
    app.Snapshot("empty");
    app.Tap("backButton");
    app.Snapshot();
}

TOUR(RankingEvents) {
    TourTo(app, "competitionButton");
    app.Tap("informationButton");
    app.Snapshot("detail");
    app.Confirm();
    app.Tap("eventButton");
    app.Snapshot();

    TourTo(app, "vsOverseaAvatarButton");
    app.Tap("selfToggle");
    app.Tap("rows/0");
    app.Snapshot();
}

TOUR(RankingTournament) {
    TourTo(app, "tamvaleButton");
    app.Tap("debugButton");
    app.Snapshot("debug");
    app.Tap("debugPopup/closeButton");
    app.Tap("eventButton");
    app.Snapshot();
    // The row names repeat from screen to screen: row 3 belongs to the event list, and each
    // `rows/0` after it to the screen that is showing by then.
    app.Tap("rows/3");
    app.Snapshot("qualifier");
    app.Tap("rows/0");
    app.Snapshot();
    app.Tap("rows/0");
    app.Snapshot("car");
}

}  // namespace
}  // namespace velmor
