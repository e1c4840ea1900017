/*
 * Checks how miles turn into gauges, rewards and history rows. A test sets the miles or replies on
 * the test server, or hands rewards over through the scene data, then opens the screen and reads
 * its controls. Order matters: whatever the screen takes in while opening must be in place before
 * Open.
 */
#include "framework/popup/PopupManager.h"
#include "model/master/MCompensation.h"
#include "screens/shell/SceneData.h"
#include "server/commands/CheckInApi.h"
#include "standin/world/State.h"
#include "tests/support/Tour.h"

namespace velmor {
namespace {

using standin::Json;
using enum MileCompensationType;

float Value(const Driver& app, const QString& path) {
    return app.Find(path).Get("value").toFloat();
}

// The rewards are left for the Mile scene under its own key, after sign-in and before the scene
// opens, which takes them up.
void OpenWithRewards(Driver& app, OptionalList<MileCompensation> rewards) {
    app.SignIn();
    SceneData::SetTargetedData("Mile", "checkInData", CheckInData{.compensations = std::move(rewards)});
    app.Open("Mile");
}

// Only the miles within the current thousand move the gauge. For 2345 that is 345: 655 short of
// the goal and 155 short of the reward at 500. It lies 45 of 200 miles past the third reward at
// 300, so the slider shows 3.225. The meter runs from 0.1 to 0.68: 0.1 + 0.58 * 0.345 = 0.3001. A
// negative total counts as 0.
TEST(Mile, TheGaugeFollowsTheTotal) {
    const struct {
        int total;
        float slider;
        float meter;
        QString reward;
        QString toReward;
        QString toGoal;
        QString rank;
    } cases[] = {{2345, 3.225f, 0.3001f, "Licence material", "155", "655", "C"},
                 {999, 5.9967f, 0.6794f, "Ticket", "1", "1", "N"},
                 {1000, 0, 0.1f, "Licence material", "50", "1000", "C"},
                 {100050, 1, 0.129f, "Licence material", "100", "950", "SSSSSS"},
                 {-5, 0, 0.1f, "Licence material", "50", "1000", "N"}};
    Driver app;
    for (const auto& each : cases) {
        SCOPED_TRACE(each.total);
        app.World().Edit(app.UniqueId(), [&](standin::Account& account) { account.miles = each.total; });
        app.Open("Mile");
        EXPECT_NEAR(Value(app, "goalSlider"), each.slider, 1e-3);
        EXPECT_NEAR(Value(app, "meterImage"), each.meter, 1e-3);
        EXPECT_EQ(app.Text("nextCompensationName"), each.reward);
        EXPECT_EQ(app.Text("nextCompensationValue"), each.toReward);
        EXPECT_EQ(app.Text("milesToGoal"), each.toGoal);
        EXPECT_TRUE(app.Picture("rankImage").Path().endsWith("_" + each.rank));
        EXPECT_EQ(app.IsVisible("textInRankImage"), each.rank != "SSSSSS");
        // Rewards already reached lose their stone. With a slider of 3.225, stones 3 and 4 remain
        // and only stone 3 has the balloon; with 5.9967 none is left.
        for (int stone = 0, next = static_cast<int>(each.slider); stone < 5; ++stone) {
            EXPECT_EQ(app.IsVisible(Format("stone{0}", stone)), stone >= next);
            EXPECT_EQ(app.IsVisible(Format("stone{0}/balloon", stone)), stone == next);
        }
    }
}

TEST(Mile, ShowsHandedOverMaterialsAndThenEachTicketOnce) {
    Driver app;
    const MileCompensation material{LicenseMaterial, "", 50};
    // The materials come first and together, although a ticket leads the list, and the 4 counts
    // entries, not miles. Type 9 still gets its turn, with an empty name and no picture.
    OpenWithRewards(app,
                    {{Fulltune, "", 300}, material, material, material, material, {MileCompensationType{9}, "", 1}});
    EXPECT_EQ(app.Text("numberOfLicenseParts"), "4");
    EXPECT_TRUE(app.IsVisible("material2"));
    app.Tap("okButton");
    EXPECT_TRUE(app.Shows("Full Tune Ticket", "ticketPopup"));
    EXPECT_TRUE(app.Picture("ticketImage"));
    app.Tap("okButton");
    EXPECT_EQ(app.Text("ticketPopup/rewardName"), "");
    EXPECT_FALSE(app.Picture("ticketImage"));
    app.Tap("okButton");
    EXPECT_FALSE(PopupManager::ExistOpenedPopup());

    // The first visit used the rewards up, so a second one shows nothing.
    app.Open("Mile");
    EXPECT_FALSE(PopupManager::ExistOpenedPopup());
}

TEST(Mile, RewardsStillFollowAnError) {
    Driver app;
    // Lets the first GetUserStatus through, so that sign-in succeeds and the failure falls to the
    // Mile screen.
    app.server.On("GetUserStatus").Nth(2).Fail(500);
    OpenWithRewards(app, {{Continue, "", 1000}});
    EXPECT_FALSE(app.IsVisible("ticketPopup"));
    app.Confirm();
    EXPECT_TRUE(app.IsVisible("ticketPopup"));
}

TEST(EventMile, AGoalThatIsPassedOrZeroCountsAsReached) {
    Driver app;
    app.SignIn();
    // A slider of 1.2 at a goal of 150 means 180 miles. A goal of 0 gives 1 and no division by
    // zero, and the miles to go stop at 0.
    for (const auto& [goal, slider] : {std::pair(150, 1.2f), std::pair(0, 1.f)}) {
        MCompensation event = MCompensation::GetCurrentEvent().value();
        event.mile = goal;
        MCompensation::ReplaceAll(event);
        app.Open("EventMile");
        EXPECT_FLOAT_EQ(Value(app, "goalSlider"), slider);
        EXPECT_GE(Value(app, "meterImage"), 0.679f);
        EXPECT_EQ(app.Text("milesToGoal"), "0");
        EXPECT_TRUE(app.IsVisible("bannerImage"));
    }

    MCompensation::Clear();
    app.Open("Mile");
    EXPECT_FALSE(app.IsEnabled("eventMileButton"));
}

TEST(MileHistory, ListsTheThirtyNewestAndKeepsThemWhenTheServerFails) {
    Driver app;
    Json entries = Json::array();
    // Sent oldest first, one entry a minute, so that both the sorting and the loss of entry 1
    // show.
    for (int n = 1; n <= 31; ++n) entries.push_back({{"id", n}, {"title", "Store"}, {"mile", n}, {"date", n * 60}});
    app.server.On("GetMileHistory").Once().Data({{"mile_histories", entries}});
    app.server.On("GetMileHistory").Once().Fail(500);
    app.Open("MileHistory");
    app.Open("MileHistory");
    app.Confirm();
    EXPECT_EQ(app.RowCount("rows"), 30);
    EXPECT_EQ(app.Text("rows/0/mile"), "31");
    // 31 * 60 seconds is 00:31 in UTC; the screen shows Japanese time, nine hours ahead.
    EXPECT_EQ(app.Text("rows/0/date"), "1970/01/01 09:31");
}

TOUR(Miles) {
    app.Open("Top");
    app.Tap("mileButton");
    app.Snapshot();
    app.Tap("rewardButton");
    app.Snapshot("rewards");
    app.Tap("descriptionPopup/closeButton");
    app.Tap("eventMileButton");
    app.Snapshot();
    app.Back();
    app.Tap("historyButton");
    app.Snapshot();
    app.Back();
    // Set only now, because the snapshot of the filled history had to be taken before.
    app.server.On("GetMileHistory").Data({{"mile_histories", Json::array()}});
    app.Tap("historyButton");
    app.Snapshot("empty");
}

}  // namespace
}  // namespace velmor
