/*
 * Makes two players friends through a QR code, from one player's screen to the other's camera.
 * Most tests hold a picture to the fake camera with Show, which returns after the reader has
 * stopped and the server's answer has settled, and then check the popup, the message or whether
 * the camera runs again. The last test calls the reader directly on pictures.
 */
#include "platform/codec/QrCode.h"
#include "screens/friends/PQRCodeManager.h"
#include "standin/world/State.h"
#include "tests/support/Tour.h"

namespace velmor {
namespace {

using standin::Json;

Bitmap CodeOf(const QString& text) {
    return QrCode::Encode(text, 256, 256, 4);
}

/// The rookie's exchange id, had without the app.
QString RookiesId(Driver& app) {
    // A session is added for the rookie on the server and the command is run under it, so the app
    // stays signed in as the player it has.
    const int id = app.World().Read(app.UniqueId(Driver::Preset::Rookie)).id;
    app.World().Edit([id](standin::State& state) { state.sessions.push_back({"rookie", id, {}}); });
    return app.World().Execute({{"_name", "GetFriendExchangeId"}}, {"rookie"}).data.at("uuid").get<QString>();
}

/// Holds the picture to the camera until the reader has found its code, and waits for the server's answer.
void Show(Driver& app, const Bitmap& picture) {
    app.devices.camera.Hold(picture);
    // Waiting for the start first matters: a camera that is not running yet would otherwise pass
    // for one that has found its code.
    if (!app.StepUntil([&] { return app.devices.camera.isPlaying; }) ||
        !app.StepUntil([&] { return !app.devices.camera.isPlaying; }))
        throw std::runtime_error("The reader found no code");
    // The picture is taken away before settling, so a reader that starts again does not find the
    // same code twice.
    app.devices.camera.Hold({});
    app.Settle();
}

TEST(FriendCode, APictureOfTheOtherPlayersScreenMakesThemFriends) {
    Driver app;
    app.SignIn(Driver::Preset::Rookie);
    app.Open("FriendAddReadQRCode");
    app.Tap("myQRCodeButton");
    EXPECT_FALSE(app.devices.camera.isPlaying);
    const Bitmap rookiesScreen = app.Capture();

    app.Restart();
    app.SignIn(Driver::Preset::Veteran);
    app.Open("Top");
    app.Tap("friendButton");
    app.Tap("addButton");
    Show(app, rookiesScreen);
    const QString name = app.World().Read(app.UniqueId(Driver::Preset::Rookie)).name;
    EXPECT_EQ(app.Text("addPopup/nameText"), name);
    app.Tap("addPopup/rightButton");
    app.Confirm();
    app.WaitForScene("Friend");
    // The veteran had 8 friends. Row 0 is the player, so the ninth friend is in row 9.
    EXPECT_EQ(app.Text("friendCount"), "9/11");
    EXPECT_EQ(app.Text("rows/9/friendOrMyName"), name);
    // The friendship must also be stored on the other side.
    EXPECT_EQ(app.World().Read(app.UniqueId(Driver::Preset::Rookie)).friendIds.size(), 1u);
}

TEST(FriendCode, ReadingGoesOnAfterEveryRefusal) {
    Driver app;
    app.Open("FriendAddReadQRCode");
    Show(app, CodeOf("not a player"));
    EXPECT_TRUE(app.Message().startsWith("This QR code cannot be used."));
    app.Confirm();

    // An icon id that is not a number must cost the popup its picture, not the friend found.
    app.server.On("GetFriendReadInCode").Edit([](Json& data) { data["icon_id"] = "3x"; });
    const Bitmap code = CodeOf(RookiesId(app));
    Show(app, code);
    EXPECT_FALSE(app.Picture("addPopup/iconImage"));
    app.Tap("addPopup/leftButton");
    EXPECT_TRUE(app.devices.camera.isPlaying);

    Show(app, code);
    app.server.On("AddFriendship").Fail(1005);
    app.Tap("addPopup/rightButton");
    app.Confirm();
    EXPECT_FALSE(app.IsVisible("addPopup"));
    EXPECT_TRUE(app.devices.camera.isPlaying);
    // One request for the refused text and two for the rookie's code, which is read twice.
    EXPECT_EQ(app.server.Count("GetFriendReadInCode"), 3);
}

TEST(FriendCode, LeavingCallsOffTheRestartAfterARefusedCode) {
    Driver app;
    app.Open("FriendAddReadQRCode");
    Show(app, CodeOf("not a player"));
    app.Confirm();
    app.TapNow("backButton");
    // Stops at whichever comes first. If the camera started before the scene changed, the check
    // below would fail.
    ASSERT_TRUE(app.StepUntil([&] { return app.devices.camera.isPlaying || app.Scene() == "Top"; }));
    EXPECT_EQ(app.Scene(), "Top");
}

TEST(FriendCode, TheOwnCodeStaysHiddenWhenItCannotBeHad) {
    Driver app;
    app.server.On("GetFriendExchangeId").Fail(500);
    app.Open("FriendAddMyQRCode");
    EXPECT_FALSE(app.IsVisible("qrCodeImage"));
    EXPECT_EQ(app.Message(), "");
}

TEST(FriendCode, OnlyTheBlockIsReadAndItStaysInsideThePicture) {
    FakeCamera camera;
    camera.Hold(CodeOf("code"));
    EXPECT_EQ(PQRCodeManager::Read(camera.frame, 480, 920), "code");
    EXPECT_EQ(PQRCodeManager::Read(camera.frame, 480, 0), "-1");
    // The block lies far outside the picture at both anchors and must be moved back onto it, above
    // or below.
    for (const float anchorY : {-5000.f, 5000.f}) EXPECT_EQ(PQRCodeManager::Read(CodeOf("code"), 480, anchorY), "code");
    EXPECT_EQ(PQRCodeManager::Read({}, 480, 920), "-1");
}

TOUR(FriendCode) {
    app.Open("Top");
    app.Tap("friendButton");
    app.Tap("addButton");
    app.Tap("myQRCodeButton");
    app.Snapshot();
    app.Back();
    app.Snapshot();
    Show(app, CodeOf(RookiesId(app)));
    app.Snapshot("found");
    app.Tap("addPopup/rightButton");
    app.Tap("TextPopup/centerButton");
    app.WaitForScene("Friend");
}

}  // namespace
}  // namespace velmor
