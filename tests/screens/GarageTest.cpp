/*
 * Checks the player's garage: paging, scrolling, the look of a row, and what is shown when the car
 * list is empty or fails. The tests compare the rows with the stored cars or with rules set on
 * GetCarList, and keep a failed read apart from an answer without cars. A rank badge is also
 * tested alone, outside the screen.
 */
#include "model/records/TCar.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Screen.h"
#include "screens/garage/CarRankView.h"
#include "screens/shell/SceneData.h"
#include "tests/support/Tour.h"

namespace velmor {
namespace {

using standin::Json;

TEST(Garage, PagesThroughTheCarsAndComesBackToWhereItWas) {
    Driver app;
    app.Open("Garage");
    const std::vector<TCar> cars = TCar::GetAll();
    ASSERT_GT(cars.size(), 10u);
    EXPECT_EQ(app.RowCount("rows"), 10);
    EXPECT_EQ(app.Text("rows/9/nameText"), cars[9].name);
    EXPECT_FALSE(app.IsEnabled("prevButton"));

    app.Tap("nextButton");
    // Pages hold 10 cars, so the second page starts at index 10.
    EXPECT_EQ(app.Text("rows/0/nameText"), cars[10].name);
    app.Tap("prevButton");

    app.Wheel("rows", -3);
    const float position = app.Find("rows").Get("contentY").toFloat();
    EXPECT_GT(position, 0);
    app.Tap("rows/4");
    EXPECT_EQ(SceneData::GetData<int>("carDetail_car_id"), static_cast<int>(cars[4].id));
    app.Open("Garage");
    // Opening the garage again must restore the exact offset, not just the page.
    EXPECT_EQ(app.Find("rows").Get("contentY").toFloat(), position);
}

TEST(Garage, ARowScrolledAwayAndBackLooksAsItDid) {
    Driver app;
    app.Open("Garage");
    const Bitmap before = app.Capture();
    app.Wheel("rows", -20);
    EXPECT_FALSE(app.IsVisible("rows/0/nameText"));
    app.Wheel("rows", 20);
    // The row has left the view in between, so whatever is built or filled again must match pixel
    // for pixel.
    EXPECT_TRUE(app.Capture() == before);
}

TEST(Garage, KeepsTheStoredCarsWhenTheServerFails) {
    Driver app;
    // This first visit stores the cars that the failing second visit falls back on.
    app.Open("Garage");
    app.server.On("GetCarList").Fail(500, "Try later");
    app.Open("Garage");
    EXPECT_EQ(app.Message(), "Try later\n\nSupport code : 500");
    app.Confirm();
    EXPECT_EQ(app.RowCount("rows"), 10);
}

TEST(Garage, AListThatCouldNotBeReadDoesNotSayThatThereIsNoCar) {
    using Fault = void (*)(standin::Rule&&);
    // The unary plus turns each lambda into a plain function pointer. Without it the braces would
    // hold three different types and the loop would not compile.
    for (const Fault fault :
         {+[](standin::Rule&& rule) { rule.Http(500); }, +[](standin::Rule&& rule) { rule.Fail(500, "Try later"); },
          +[](standin::Rule&& rule) { rule.Fail(503); }}) {
        // A new app for each fault, so no cars stored by an earlier round can fill the rows.
        Driver app;
        fault(app.server.On("GetCarList"));
        app.Open("Garage");
        EXPECT_FALSE(app.Message().isEmpty());
        app.Confirm();
        EXPECT_EQ(app.RowCount("rows"), 0);
        EXPECT_FALSE(app.IsVisible("noDataText"));
    }
}

TEST(Garage, WithoutCarsCountsZero) {
    Driver app;
    app.server.On("GetCarList").Data(Json::object());
    app.Open("Garage");
    EXPECT_EQ(app.Text("countText"), "00");
    EXPECT_TRUE(app.IsVisible("noDataText"));
}

TEST(Garage, ARowFallsBackToItsLogoAndShowsAShieldRatherThanAnEndedStreak) {
    Driver app;
    app.server.On("GetCarList").Edit([](Json& data) {
        // Without an image address the row shows the logo. A streak of 0 with 7 before it counts
        // as ended, yet the shield takes the place of the stop badge and the text still says 7.
        data["cars"][0].update(
            {{"img_url", ""}, {"is_defeated_shield", true}, {"consecutive_wins", 0}, {"previous_consecutive_wins", 7}});
    });
    app.Open("Garage");
    EXPECT_TRUE(app.Picture("rows/0/logoImage"));
    EXPECT_TRUE(app.Picture("rows/1/carImage"));
    EXPECT_EQ(app.Text("rows/0/consecutiveWins"), "Streak of 7");
    EXPECT_TRUE(app.IsVisible("rows/0/badgeShield"));
    EXPECT_FALSE(app.IsVisible("rows/0/badgeStop"));
}

TEST(CarRankView, AReusedBadgeComesBackAfterLevelZero) {
    Driver app;
    app.SignIn();
    auto& badge = Engine::Instance().Persistent().Instantiate<CarRankView>(Screen::Instance().Overlay(0));
    // One badge object goes through all three levels, as a reused row would. Level 0 takes the
    // picture away, and the second level 1 must bring it back.
    for (const int level : {1, 0, 1}) {
        badge.Initialize(level);
        EXPECT_EQ(static_cast<bool>(app.Picture("CarRankView/rankBgImage")), level > 0);
    }
}

TOUR(Garage) {
    app.Open("Top");
    app.Tap("garageButton");
    app.Snapshot();
    // Set while the garage is open, so it hits the next visit.
    app.server.On("GetCarList").Once().Fail(503);
    app.Back();
    app.Tap("garageButton");
    app.Snapshot("maintenance");
}

}  // namespace
}  // namespace velmor
