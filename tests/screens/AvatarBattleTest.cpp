/*
 * Follows avatar battle partners through registration and release, from the partner list to the
 * friends, to a friend's cars and back. The tests start from a list of three partners, so a count
 * of 2 or 4 tells whether the list was fetched anew after a change.
 */
#include "model/records/TAvatarBattlePartner.h"
#include "screens/friends/AvatarBattleController.h"
#include "screens/friends/AvatarBattleFriendCarController.h"
#include "tests/support/Tour.h"

namespace velmor {
namespace {

using standin::Json;

TEST(AvatarBattle, ARegistrationLeadsBackToThePartners) {
    Driver app;
    app.Open("AvatarBattle");
    app.Tap("addButton");
    app.Tap("rows/0");
    // A car that is already a partner can't be registered twice: its button is disabled and
    // carries a picture, while the free car in the next row has none.
    EXPECT_FALSE(app.IsEnabled("rows/0/registerButton"));
    EXPECT_EQ(app.Picture("rows/0/registerButtonImage").Path(), "Textures/AvatarBattle/Button_128x62");
    EXPECT_FALSE(app.Picture("rows/1/registerButtonImage"));
    const QString name = app.Text("rows/1/nameText");

    app.server.On("AddAvatarBattlePartner").Once().Fail(500);
    // The same steps run twice. The failed attempt stays on the car screen so that the player can
    // try again, and the successful one returns to the partners. In both, one confirmation answers
    // the question and the other closes the message.
    for (const char* sceneAfter : {"AvatarBattleFriendCar", "AvatarBattle"}) {
        app.Tap("rows/1/registerButton");
        app.Confirm();
        app.Confirm();
        EXPECT_EQ(app.Scene(), sceneAfter);
    }
    EXPECT_EQ(app.Text("carOfNumber"), "4");
    EXPECT_EQ(app.Text("rows/3/nameText"), name);
    EXPECT_EQ(app.server.Count("GetFriendList"), 1);

    // After a registration the way in starts at the friends again, not at the cars of the friend
    // chosen before.
    app.Tap("addButton");
    EXPECT_EQ(app.Scene(), "AvatarBattleFriend");
}

TEST(AvatarBattle, AReleaseAsksFirstAndShowsTheServersListWhateverItsAnswer) {
    Driver app;
    app.Open("AvatarBattle");
    app.Tap("rows/0/registerButton");
    app.Decline();
    EXPECT_EQ(app.server.Count("DeleteAvatarBattlePartner"), 0);

    // Only the answer is turned into an error; the release itself has taken place on the server.
    // The count must therefore drop from 3 to 2 although the client was told of a failure.
    app.server.On("DeleteAvatarBattlePartner").Once().EditLine([](Json& line) {
        line.update({{"status", 500}, {"error", 500}, {"message", "Try later"}});
    });
    app.Tap("rows/0/registerButton");
    app.Confirm();
    EXPECT_TRUE(app.Message().startsWith("Try later"));
    app.Confirm();
    EXPECT_EQ(app.Text("carOfNumber"), "2");
}

TEST(AvatarBattle, ThePopUpsThatHoldACarLeadToTheSameQuestions) {
    Driver app;
    app.Open("AvatarBattle");
    const TAvatarBattlePartner partner = TAvatarBattlePartner::GetAll()[0];
    // The controllers are called directly to open the popups, which then lead to the same question
    // and message as the row buttons.
    AvatarBattleController::Instance().ConfirmReleasePartner(partner);
    app.Tap("releaseButton");
    app.Confirm();
    app.Confirm();
    EXPECT_FALSE(app.IsVisible("releasePopup"));
    EXPECT_EQ(app.RowCount("rows"), 2);

    app.Tap("addButton");
    app.Tap("rows/0");
    TCar car;
    // Only the id is filled in. It is the car just released, so registering it brings the list
    // from 2 back to 3.
    car.id = partner.car_id;
    AvatarBattleFriendCarController::Instance().ConfirmRegisterAvatarBattle(car);
    app.Tap("registerPopup/registerButton");
    app.Confirm();
    app.Confirm();
    EXPECT_EQ(app.RowCount("rows"), 3);
}

TEST(AvatarBattle, AnAbsentListCountsZero) {
    Driver app;
    app.server.On("GetAvatarBattlePartnerList").Data(Json::object());
    app.server.On("GetFriendList").Data(Json::object());
    app.Open("AvatarBattle");
    EXPECT_EQ(app.Text("carOfNumber"), "0");
    app.Tap("addButton");
    EXPECT_EQ(app.Text("friendOfNumber"), "0");
    EXPECT_TRUE(app.IsVisible("noDataText"));
}

TOUR(AvatarBattle) {
    app.Open("Top");
    app.Tap("menuButton");
    app.Tap("avatarBattleButton");
    app.Snapshot();
    app.Tap("addButton");
    app.Snapshot();
    app.Tap("rows/0");
    app.Snapshot();
    app.Tap("rows/1/registerButton");
    app.Snapshot("register");
    app.Confirm();
    app.Confirm();
    // Used up by the fetch that follows the release, which leaves the screen without partners for
    // the last picture.
    app.server.On("GetAvatarBattlePartnerList").Once().Data(Json::object());
    app.Tap("rows/0/registerButton");
    app.Confirm();
    app.Confirm();
    app.Snapshot("empty");
}

}  // namespace
}  // namespace velmor
