/*
 * Takes the device camera from the permission request to a moving picture on the screen.
 * Initialize hides the view and starts FindCamera, which sets hasCamera and shows the view once a
 * camera turns up. Play may be called before that: it waits for hasCamera and the permission, then
 * tries to start the camera. Stop raises stopCount, by which a waiting Play notices that it was
 * called off. Update fits the turned picture to the window and copies new frames into it.
 */
#include "framework/camera/WebCamView.h"

#include "framework/popup/TextPopup.h"
#include "framework/text/Localize.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/device/Camera.h"
#include "platform/device/Permissions.h"
#include "platform/engine/Screen.h"

namespace velmor {
namespace {

/// The system's dialog halts the frames, so this runs out only when no dialog shows.
constexpr double PermissionWaitSeconds = 0.5;

bool IsPermitted() {
    return Permissions::Instance().Has(Permission::Camera);
}

/// Tries once a second until `attempt` succeeds or the tries are used up.
Task<bool> Retry(std::function<bool()> attempt) {
    // The counter goes from 10 down to 0 with a second's wait after each failure, and a failure at
    // -1 gives up. That makes 12 tries over about 11 seconds.
    for (int counter = WebCamView::InitialWaitTime; !attempt(); --counter) {
        if (counter < 0) co_return false;
        co_await Seconds(1);
    }
    co_return true;
}

/// Rounded down, so that the turned picture never overflows its rectangle.
float Hundredths(int dividend, int divisor) {
    // Integer division does the cutting: 750 by 1334 gives 56, so 0.56, and 1334 by 750 gives 177,
    // so 1.77. A zero divisor, as before a layout has a size, gives 1.
    const int hundredths = divisor > 0 ? 100 * dividend / divisor : 100;
    return static_cast<float>(hundredths) / 100;
}

}  // namespace

void WebCamView::Initialize(const QString& cameraAuthMessage) {
    SetActive(false);
    Run(FindCamera(cameraAuthMessage));
}

Routine WebCamView::FindCamera(QString cameraAuthMessage) {
    co_await RequestUserPermission();
    // Asks the system again, because the wait above can also end by its time limit and carries no
    // answer.
    if (!IsPermitted()) {
        TextPopup::Alert(cameraAuthMessage, Localize("camera_auth_title"));
        co_return;
    }
    hasCamera = co_await Retry([] { return Camera::Instance().IsPresent(); });
    if (!hasCamera) {
        TextPopup::Alert(Localize("camera_could_not_found"), "Error");
        co_return;
    }
    Log::Info(">>> Screen requestedWidth: {0}, requestedHeight: {1}", cameraTextureSizeW, cameraTextureSizeH);
    Root().SetRotation(-90);
    SetActive(true);
}

Routine WebCamView::RequestUserPermission() {
    isRequesting = true;
    // Subscribed before the request, so that a focus change brought about by the dialog is not
    // missed. Regaining focus ends the wait one frame later.
    Screen::Instance().focusChanged.Subscribe({this, [this](bool hasFocus) -> Routine {
                                                   co_await NextFrame();
                                                   if (hasFocus) isRequesting = false;
                                               }});
    Permissions::Instance().Request(Permission::Camera);
    const double deadline = Clock::Time() + PermissionWaitSeconds;
    co_await While([this, deadline] { return isRequesting && Clock::Time() <= deadline; });
    isRequesting = false;
    Screen::Instance().focusChanged.Unsubscribe(this);
}

Task<bool> WebCamView::Play() {
    // Keeps the count from the moment of the call, so only a later Stop makes the two differ.
    const auto isCalledOff = [this, before = stopCount] { return stopCount != before; };
    // The search reports its own failures, so the time limit begins only once it has found a camera.
    co_await Until([&] { return isCalledOff() || (hasCamera && IsPermitted()); });
    const bool isOver = co_await Retry([&] {
        // Being called off counts as success here, which ends the tries without an error message.
        // It is tested first, so that a stopped view does not start the camera again.
        return isCalledOff() || IsPlaying() || Camera::Instance().Play({cameraTextureSizeW, cameraTextureSizeH, FPS});
    });
    if (!isOver) TextPopup::Alert("カメラが再生できませんでした。", "エラー");
    co_return isOver && !isCalledOff();
}

void WebCamView::Pause() {
    if (IsPlaying()) Camera::Instance().Pause();
}

void WebCamView::Stop() {
    // Counted even while no camera is found, since a Play may already be waiting for one.
    ++stopCount;
    if (hasCamera) Camera::Instance().Stop();
}

bool WebCamView::IsPlaying() const {
    return hasCamera && Camera::Instance().IsPlaying();
}

Bitmap WebCamView::Frame() const {
    return hasCamera ? Camera::Instance().Frame() : Bitmap();
}

Vector2 WebCamView::GetWebCameraScale() {
    const Vector2 size = Root().Size();
    const int width = static_cast<int>(size.x);
    const int height = static_cast<int>(size.y);
    return {Hundredths(width, height), Hundredths(height, width)};
}

void WebCamView::Update() {
    // Every frame, because the window may change its shape.
    const Vector2 scale = GetWebCameraScale();
    // The two are swapped because the view is turned by a quarter: its own width runs along the
    // screen's height. At 750 by 1334 the width becomes 750 * 1.77 = 1327.5 and the height 1334 *
    // 0.56 = 747, which fits once turned.
    Root().Set("scaleX", scale.y);
    Root().Set("scaleY", scale.x);

    if (!IsPlaying()) return;
    // The sprite is replaced only when the camera has delivered a different frame.
    if (const Bitmap frame = Frame(); !frame.IsSame(picture.GetSprite().ToBitmap())) picture.SetSprite(frame);
}

}  // namespace velmor
