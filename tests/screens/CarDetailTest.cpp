/*
 * Checks the car screen, its tabs and the popups and lists that open from them. A detail once
 * fetched is stored: a later visit draws the stored one at once and the server's answer over it
 * when that arrives. Many tests use this by opening a car twice, or by stalling the second answer,
 * to catch pictures and texts that are left over from the first drawing.
 */
#include "model/records/TCar.h"
#include "screens/shell/VelmorSceneLoader.h"
#include "tests/support/Tour.h"

namespace velmor {
namespace {

using standin::Json;
using enum CarDetailType;

/// Opens the first car, with these members in place of the server's.
void OpenCar(Driver& app, CarDetailType tab, const Json& members = Json::object()) {
    // Applies to one fetch only, so a later opening gets the server's own values unless the test
    // adds another rule.
    app.server.On("GetCarDetail").Once().Edit([members](Json& data) { data.update(members); });
    // The garage comes first because it fills the car records; without them GetFirst would have
    // nothing to give.
    app.Open("Garage");
    VelmorSceneLoader::LoadCarDetailScene(static_cast<int>(TCar::GetFirst()->id), tab);
    app.Settle();
}

QString PictureName(const Driver& app, const QString& path) {
    return app.Picture(path).Path().section('/', -1);
}

TEST(CarDetail, DrawsTheStoredDetailAndThenTheServers) {
    Driver app;
    OpenCar(app, Story, {{"basic_name", "OLD"}});
    EXPECT_TRUE(app.IsVisible("storyView"));
    app.Back();

    // While this answer is held back, the stored name must show without a loading cover. The tab
    // must be the basic one, although the last visit was on the story.
    app.server.On("GetCarDetail").Stall();
    app.Tap("rows/0");
    EXPECT_FALSE(app.IsCovered());
    EXPECT_TRUE(app.IsVisible("basicView"));
    EXPECT_FALSE(app.IsVisible("storyView"));
    EXPECT_EQ(app.Text("carName"), "OLD");
    app.server.Release();
    app.Settle();
    EXPECT_EQ(app.Text("carName"), TCar::GetFirst()->name);
    EXPECT_TRUE(app.Picture("carImage"));
}

TEST(CarDetail, WithoutACarOrAnAnswerShowsNoData) {
    Driver app;
    app.Open("CarDetail");
    EXPECT_EQ(app.Message(), "No car is selected.");
    app.Confirm();

    // Stores a detail first. Neither an error nor an answer without data may leave that old detail
    // on the screen.
    OpenCar(app, Basic);
    app.server.On("GetCarDetail").Once().Fail(500);
    app.server.On("GetCarDetail").Once().NoData();
    for (int answer = 0; answer < 2; ++answer) {
        app.Open("CarDetail");
        // Only a failure that is reported needs closing, so the tap depends on whether a message
        // is up.
        if (!app.Message().isEmpty()) app.Confirm();
        EXPECT_TRUE(app.IsVisible("noDataText"));
        EXPECT_FALSE(app.IsVisible("tabs"));
    }
}

TEST(CarDetail, RetryingThePreloadFetchesTheStamps) {
    Driver app;
    app.Open("Garage");
    app.server.On("/garage/stamp").Http(500);
    app.Tap("rows/0");
    ASSERT_TRUE(app.StepUntil([&] { return !app.Message().isEmpty(); }, 60));
    app.Settle();
    app.server.Forget();
    // Added after Forget, which would have dropped it. With the detail held back, the one further
    // stamp request comes from the retry itself.
    app.server.On("GetCarDetail").Stall();
    const int failed = app.server.Count("/garage/stamp");
    app.Confirm();
    EXPECT_EQ(app.server.Count("/garage/stamp"), failed + 1);
}

TEST(CarDetail, ComposesThePlateAndTheChapters) {
    Driver app;
    // Plate number 12 gives 2 for the units and 1 for the tens, and the empty hundreds place takes
    // a dot instead of a zero. Region 0 has no picture.
    OpenCar(app, Basic,
            {{"basic_plate_number", 12}, {"basic_region_id", 0}, {"story_chapter", 5}, {"story_clear_bit", 0x3F}});
    EXPECT_TRUE(PictureName(app, "units").endsWith("Number_2"));
    EXPECT_TRUE(PictureName(app, "tens").endsWith("Number_1"));
    EXPECT_TRUE(PictureName(app, "hundreds").endsWith("Number_Dot"));
    EXPECT_FALSE(app.Picture("areaImage"));

    app.Tap("tabs/4");
    EXPECT_EQ(PictureName(app, "blueTitle/picture"), "StoryTitle05_158x62");
    EXPECT_EQ(app.Texts("blueTitle"), QStringList{"Cleared"});
    EXPECT_EQ(app.Texts("greenTitle"), QStringList{"Now driving"});
    EXPECT_EQ(app.Texts("orangeTitle"), QStringList{"Not cleared"});
    EXPECT_TRUE(app.IsVisible("defeatedShield"));
}

TEST(CarDetail, APlateWithoutARegionOrAKnownMakerKeepsThosePictures) {
    Driver app;
    // This first visit stores region 13 and a known maker, which the second visit draws before its
    // answer arrives.
    OpenCar(app, Basic, {{"basic_region_id", 13}});
    const QString maker = PictureName(app, "kanaImage");
    ASSERT_TRUE(maker.contains("_Maker_"));

    // The stored record draws first, then the server's answer.
    OpenCar(app, Basic, {{"basic_region_id", 0}, {"basic_visual_model_id", 999'999}});
    // Region 0 and a model that isn't known give nothing to draw, so the pictures of the stored
    // record stay in place.
    EXPECT_TRUE(PictureName(app, "areaImage").endsWith("_Location_13"));
    EXPECT_EQ(PictureName(app, "kanaImage"), maker);
    EXPECT_TRUE(PictureName(app, "units").startsWith("W_Number_"));
}

TEST(CarDetail, TheStoryAndTheStampAreDrawnWhenTheirTabOpens) {
    Driver app;
    OpenCar(app, Basic, {{"story_chapter", 5}, {"avatar_stamp_id", 3}});
    EXPECT_FALSE(app.Picture("blueTitle/picture"));
    EXPECT_FALSE(app.Picture("stampImage"));
    app.Tap("tabs/4");
    EXPECT_EQ(PictureName(app, "blueTitle/picture"), "StoryTitle05_158x62");
    app.Tap("tabs/1");
    // Kept as pixels, to tell later whether the stamp on the screen has really been replaced.
    const Bitmap stamp = app.Picture("stampImage").ToBitmap();
    EXPECT_TRUE(app.Picture("stampImage"));

    // An answer that arrives while the basic tab shows is drawn on the other tabs when each is opened again.
    app.server.On("GetCarDetail").Stall().Edit([](Json& data) {
        data.update({{"story_chapter", 9}, {"avatar_stamp_id", 6}});
    });
    app.Open("CarDetail");
    // Draws the stored story and stamp on both tabs, then leaves them for tab 2, so the answer
    // arrives while both are hidden.
    app.Tap("tabs/4");
    app.Tap("tabs/1");
    app.Tap("tabs/2");
    app.server.Release();
    app.Settle();
    // The tabs keep their old drawing after the answer; only tapping a tab again brings chapter 9
    // and the new stamp.
    EXPECT_EQ(PictureName(app, "blueTitle/picture"), "StoryTitle05_158x62");
    EXPECT_TRUE(app.Picture("stampImage").ToBitmap() == stamp);
    app.Tap("tabs/4");
    EXPECT_EQ(PictureName(app, "blueTitle/picture"), "StoryTitle09_158x62");
    app.Tap("tabs/1");
    EXPECT_TRUE(app.Picture("stampImage"));
    EXPECT_FALSE(app.Picture("stampImage").ToBitmap() == stamp);
}

TEST(CarDetail, CountsStarsByTheirDigitsAndTakesTheAvatarTierFromTheTrophies) {
    Driver app;
    OpenCar(app, Burst, {{"burst_star_count", 12045}, {"avatar_trophy", 0}, {"avatar_score", 5000}});
    EXPECT_EQ(PictureName(app, "showMedalButton/emblem"), "Star_Prism");
    app.Tap("showMedalButton");
    // 12045 splits into 1 for the ten thousands, 2 for the thousands and 0 for the hundreds, which
    // hides that part. The tens have no part of their own, so the remaining 45 are counted as
    // ones.
    EXPECT_EQ(app.Find("parentMillion").Get("count"), 1);
    EXPECT_EQ(app.Find("parentThousand").Get("count"), 2);
    EXPECT_FALSE(app.IsVisible("parentHundred"));
    EXPECT_EQ(app.Find("parentOne").Get("count"), 45);
    app.Tap("closeButton");

    app.Tap("tabs/1");
    // Without a trophy the tier is the lowest and the button does nothing, however high the score
    // of 5000 is.
    EXPECT_EQ(PictureName(app, "showTrophyButton/emblem"), "Trophy_Bronze");
    EXPECT_FALSE(app.IsEnabled("showTrophyButton"));
}

TEST(CarDetail, TheStampSheetMarksOnlyFreeRewardCellsAndIsDrawnAfresh) {
    Driver app;
    // Turns the sheet into one letter per cell: a dot for no picture, S for a square picture,
    // which is a stamp, and m for any other shape, which is a reward mark.
    const auto sheet = [&] {
        app.Tap("stampSheetButton");
        QString cells;
        for (int i = 0; i < app.RowCount("cells"); ++i) {
            const Sprite sprite = app.Picture(Format("cells/{0}/image", i));
            cells += !sprite ? '.' : sprite.Size().x == sprite.Size().y ? 'S' : 'm';
        }
        app.Tap("closeButton");
        return cells;
    };
    OpenCar(app, Avatar, {{"avatar_stamp_sheet_count", 0}, {"avatar_stamp_sheet_stamp_ids", {3, 1, 4}}});
    // The second answer has no stamp ids, and its sheet count is the server's own instead of 0.
    app.server.On("GetCarDetail").Stall().Edit([](Json& data) { data.erase("avatar_stamp_sheet_stamp_ids"); });
    app.Open("CarDetail");
    app.Tap("tabs/1");
    EXPECT_EQ(sheet(), "SSS....m.....m...m......m");
    app.server.Release();
    app.Settle();
    // The three stamps and all marks but the last are gone, so the sheet is cleared before it is
    // drawn again.
    EXPECT_EQ(sheet(), "........................m");
}

TEST(CarDetail, TheRecordPopupKeepsNothingOfTheCourseBefore) {
    Driver app;
    const Json run{{"couse_id", 0}, {"played_at", 9}, {"best_time", 83456}, {"detail_section_times", {{{"time", 1}}}}};
    // Sent in the order 2, 1, 0 but shown by couse_id, so the full run lands in row 0. Course 2
    // was never played, which disables its row and leaves a dash for the power.
    OpenCar(app, TimeAttack, {{"time_attacks", {{{"couse_id", 2}}, {{"couse_id", 1}, {"played_at", 9}}, run}}});
    EXPECT_FALSE(app.IsEnabled("timeAttackView/2/rowButton"));
    EXPECT_EQ(app.Text("timeAttackView/2/power"), "-");

    app.Tap("timeAttackView/0");
    // 83456 is in milliseconds: 1 minute, 23 seconds and 456 thousandths.
    EXPECT_EQ(app.Text("timeAttackPopup/bestTime"), "01’23”456");
    EXPECT_TRUE(app.Shows("00’00”001"));
    app.Tap("closeButton");
    app.Tap("timeAttackView/1");
    // This course has a date but no times. The best time and the section time of the course before
    // must both have gone from the popup.
    EXPECT_EQ(app.Text("timeAttackPopup/bestTime"), "");
    EXPECT_FALSE(app.Shows("00’00”001"));
}

TEST(BattleRecord, PlacesTheOwnCarAmongTheRivalsUnlessItsRankIsImpossible) {
    Driver app;
    const Json rivals{{{"name", "B"}, {"difference", 150'000}}, {{"name", "A"}, {"difference", -500}}};
    // Two rivals and the own car make three places. Rank 2 puts the own car between them; rank 7
    // can't be right, so the car and the rank are left out.
    OpenCar(app, Avatar, {{"avatar_most_recent", {{{"rank", 2}, {"cars", rivals}}, {{"rank", 7}, {"cars", rivals}}}}});
    const auto badges = [&] {
        QStringList texts;
        for (int i = 0; i < app.RowCount("rows"); ++i) texts << app.Text(Format("rows/{0}/badge", i));
        return texts.join(", ");
    };
    app.Tap("recentButton");
    // The rivals were sent in the opposite order, so they are sorted by difference. -500 reads as
    // -0.500m, while 150'000 is put into words instead of a distance.
    EXPECT_EQ(badges(), "-0.500m, You, Runaway win");
    EXPECT_TRUE(app.IsVisible("upperView/rank"));
    app.Tap("tabs/1");
    EXPECT_EQ(badges(), "-0.500m, Runaway win");
    EXPECT_FALSE(app.IsVisible("upperView/rank"));
    app.Tap("tabs/2");
    EXPECT_TRUE(app.IsVisible("noDataText"));
    app.Back();
    // Going back returns to the avatar tab that the list was opened from, not to the basic one.
    EXPECT_TRUE(app.IsVisible("avatarView"));
}

TEST(ReturnedCars, AreListedNewestFirst) {
    Driver app;
    // The older car is sent first, so a list that kept the server's order would fail.
    const Json cars{{{"name", "OLD"}, {"last_played_at_time", 1}},
                    {{"name", "NEW"}, {"last_played_at_time", 2}, {"number_of_returns", 3}}};
    OpenCar(app, Avatar,
            {{"avatar_returns_desc", cars}, {"avatar_returns_possible", nullptr}, {"avatar_most_recent", nullptr}});
    EXPECT_FALSE(app.IsEnabled("recentButton"));
    app.Tap("returnButton");
    EXPECT_EQ(app.Text("rows/0/nameText"), "NEW");
    EXPECT_EQ(app.Text("rows/0/returnCount"), "03");
    EXPECT_TRUE(app.IsVisible("rows/0/lastPlayedAtTime"));
    EXPECT_FALSE(app.IsVisible("rows/0/titleTextField"));
    app.Tap("tabs/1");
    EXPECT_EQ(app.Text("countText"), "0");
    EXPECT_TRUE(app.IsVisible("noDataText"));
}

// Takes the player's way from the top screen, without choosing a tab or altering the detail.
void WalkToCar(Driver& app) {
    app.Open("Top");
    app.Tap("garageButton");
    app.Tap("rows/0");
}

TOUR(CarDetail) {
    WalkToCar(app);
    app.Snapshot();
    app.Tap("tabs/0");
    app.Snapshot("times");
    app.Tap("timeAttackView/0");
    app.Snapshot("times-record");
    app.Tap("closeButton");
    app.Tap("tabs/3");
    app.Snapshot("burst");
    app.Tap("showMedalButton");
    app.Snapshot("burst-stars");
    app.Tap("closeButton");
    app.Tap("tabs/4");
    app.Snapshot("story");
}

TOUR(CarDetailAvatar) {
    WalkToCar(app);
    app.Tap("tabs/1");
    app.Snapshot("avatar");
    app.Tap("showTrophyButton");
    app.Snapshot("avatar-trophies");
    app.Tap("closeButton");
    app.Tap("stampSheetButton");
    app.Snapshot("avatar-stamps");
    app.Tap("closeButton");
    app.Tap("recentButton");
    app.Snapshot();
    app.Back();
    app.Tap("returnButton");
    app.Snapshot();
}

TOUR(CarDetailOfANewCar) {
    // Holds for every fetch of the tour, so the car never gets a picture address.
    app.server.On("GetCarDetail").Edit([](Json& data) { data["basic_img_url"] = ""; });
    app.Open("Top");
    app.Tap("garageButton");
    app.Tap("nextButton");
    app.Tap("rows/3");
    for (const int tab : {0, 1, 3}) {
        app.Tap(Format("tabs/{0}", tab));
        app.Snapshot(Format("new-{0}", tab));
    }
}

}  // namespace
}  // namespace velmor
