/*
 * Runs the camera, looks for a QR code at intervals and turns a find into an offer to add that
 * player. ReadQRCode starts a round and ReadingCompleted ends it: the camera stops, the server
 * names the player and the popup opens. The popup restarts the camera when it is cancelled or its
 * request fails, while a refused code restarts it here after a pause. Update decodes nothing
 * unless isReading is set.
 */
#include "screens/friends/FriendAddReadRQCodeController.h"

#include "framework/overlay/LoadingView.h"
#include "screens/friends/PQRCodeManager.h"
#include "server/Api.h"
#include "server/commands/GetFriendReadInCodeApi.h"

namespace velmor {

namespace {

constexpr double RestartSeconds = 1;
constexpr double LeaveSeconds = 1;

TFriend ToFriend(const GetFriendReadInCodeData& data) {
    TFriend player;
    player.id = data.friend_id;
    player.name = data.name;
    player.status = data.status;
    player.last_played_at = data.last_played_at;
    player.icon_id = data.icon_id.toInt();
    return player;
}

}  // namespace

void FriendAddReadRQCodeController::OnEnable() {
    frameCount = 0;
    ReadQRCode();
}

void FriendAddReadRQCodeController::Start() {
    cameraAuthMessage = Localize("friendAdd_camera_auth_message");
    WebCamScreen::Start();
}

void FriendAddReadRQCodeController::ReadQRCode() {
    Run(PlayWebCamTexture({this, [this] { isReading = true; }}));
}

void FriendAddReadRQCodeController::StopWebCamTexture() {
    // A restart still waiting would otherwise turn the camera on again after the player has left.
    restart.Stop();
    isReading = false;
    WebCamScreen::StopWebCamTexture();
}

void FriendAddReadRQCodeController::Update() {
    // With 30 as the interval, counts 0 to 29 return early and the frame that finds 30 is decoded.
    // Frames before the camera plays are not counted, as the conditions run left to right.
    if (!isReading || !webCamera->IsPlaying() || frameCount++ < QR_READ_INTERVAL) return;

    frameCount = 0;
    const QString code =
        PQRCodeManager::Read(webCamera->Frame(), static_cast<int>(qrImage.Size().y), qrAnchorY.Position().y);
    if (code != PQRCodeManager::NothingRead) Run(ReadingCompleted(code));
}

Routine FriendAddReadRQCodeController::ReadingCompleted(QString code) {
    // Comes before the first wait, so that Update cannot report the same code again meanwhile.
    StopWebCamTexture();
    if (addPopup->IsOpen()) co_return;

    const auto response = co_await Api::CallWithLoading(GetFriendReadInCodeApi{code});
    if (!ValidateApiResponse(response, true, {}, {this, &FriendAddReadRQCodeController::ReadAgainSoon})) co_return;

    addPopup->Initialize(ToFriend(response.data), code);
    addPopup->Show();
}

/// Leaves the player time to take the refused code away from the lens.
void FriendAddReadRQCodeController::ReadAgainSoon() {
    restart = Run([this]() -> Routine {
        co_await Seconds(RestartSeconds);
        ReadQRCode();
    });
}

void FriendAddReadRQCodeController::MyQRCodeButtonHandler() {
    StopWebCamTexture();
    VelmorSceneLoader::LoadFriendAddMyQRCodeScene();
}

Routine FriendAddReadRQCodeController::Leave() {
    StopWebCamTexture();
    // Lives until the routine ends, keeping the overlay up during the wait.
    const auto overlay = LoadingView::Instance().ShowScoped();
    co_await EndOfFrame();
    co_await Seconds(LeaveSeconds);
    VelmorSceneLoader::LoadHistoryBackScene();
}

}  // namespace velmor
