/*
 * Checks the campaign screen in its states: running, not running, with a mission still open, and
 * with the ticket claimed. The server's answer is altered for one opening at a time, so a later
 * opening shows what the server itself has kept.
 */
#include "tests/support/Tour.h"

namespace velmor {
namespace {

using standin::Json;

void OpenWith(Driver& app, const Json& members) {
    // The members are captured by value, because the edit runs only when the screen asks.
    app.server.On("GetCampaign").Once().Edit([members](Json& data) { data.update(members); });
    app.Open("Campaign");
}

TEST(Campaign, TheTicketIsClaimedOnceAndAFailureLeavesTheQuestionOpen) {
    Driver app;
    OpenWith(app, {{"arcade_ticket_count", 999}});
    app.Tap("getButton");
    // With 999 tickets already at the arcade, the number after the claim stays at 999 instead of
    // reaching 1000.
    EXPECT_EQ(app.Text("inArcade/after"), "999");
    app.server.On("UseCampaignTicket").Once().Fail(500);
    app.Confirm();
    app.Confirm();
    ASSERT_TRUE(app.IsVisible("confirmationPopup"));

    // Two taps in quick succession must send one request. The expected total of 2 includes the
    // failed attempt above.
    app.TapNow("rightButton");
    app.Tap("rightButton");
    EXPECT_EQ(app.server.Count("UseCampaignTicket"), 2);
    EXPECT_EQ(app.Message(), "Your Full Tune Ticket is waiting at the arcade.");
    app.Confirm();
    EXPECT_TRUE(app.IsVisible("receivedButton"));
    EXPECT_FALSE(app.IsVisible("getButton"));

    // Opened without an edit, so the claimed state comes from the server and not from the screen's
    // memory.
    app.Open("Campaign");
    EXPECT_TRUE(app.IsVisible("receivedButton"));
    EXPECT_FALSE(app.IsVisible("getButton"));
}

TEST(Campaign, ShowsTheMissionsOnlyWhileItRuns) {
    Driver app;
    OpenWith(app, {{"is_progress", false}});
    EXPECT_TRUE(app.IsVisible("noDataText"));
    for (const char* part : {"upperView", "statusBar", "missions", "footerBar", "getButton"})
        EXPECT_FALSE(app.IsVisible(part));

    // One uncleared mission, the fourth row, is enough to disable the button while it stays
    // visible. The closing time of 86400 seconds is midnight UTC on 2 January 1970, a Friday,
    // which is 09:00 in Japan.
    OpenWith(
        app,
        {{"is_cleared_friend_play_5_copy_car", false}, {"is_same_hlid_related", true}, {"expiration_close_at", 86400}});
    EXPECT_TRUE(app.Message().startsWith("Another card"));
    app.Confirm();
    EXPECT_FALSE(app.IsVisible("noDataText"));
    for (const char* part : {"upperView", "statusBar", "missions", "footerBar", "getButton"})
        EXPECT_TRUE(app.IsVisible(part));
    for (int row = 0; row < 5; ++row) EXPECT_EQ(app.IsVisible(Format("missions/{0}/clearMark", row)), row != 3);
    EXPECT_FALSE(app.IsEnabled("getButton"));
    EXPECT_EQ(app.Text("expirationDateText"), "Runs until 01/02(金) 09:00");

    app.Tap("bannerButton");
    app.Confirm();
    EXPECT_EQ(app.devices.opener.opened.size(), 1);
}

TOUR(Campaign) {
    app.Open("Top");
    app.Tap("menuButton");
    app.Tap("campaignButton");
    app.Snapshot();
    app.Tap("getButton");
    app.Snapshot("send");
    app.Confirm();
    app.Confirm();
    app.Snapshot("claimed");
    // Stands for later openings too, so the screen has no campaign when it is entered again.
    app.server.On("GetCampaign").Edit([](Json& data) { data["is_progress"] = false; });
    app.Back();
    app.Tap("campaignButton");
    app.Snapshot("none");
}

}  // namespace
}  // namespace velmor
