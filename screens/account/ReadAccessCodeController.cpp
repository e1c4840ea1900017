#include "screens/account/ReadAccessCodeController.h"

#include "framework/overlay/LoadingView.h"
#include "framework/popup/TextPopup.h"
#include "model/UserBasic.h"
#include "platform/engine/Screen.h"
#include "screens/account/RegisterIdController.h"
#include "server/ImageToCloudVisionApi.h"

namespace velmor {
namespace {

Task<std::optional<QString>> DetectDigits(Bitmap strip) {
    const auto overlay = LoadingView::Instance().ShowScoped();
    co_return co_await ImageToCloudVisionApi::GetVisionFromImages(strip.EncodeJpeg());
}

}  // namespace

void ReadAccessCodeController::OnEnable() {
    overlayMiddle.SetActive(!UserBasic::IsZeltagRegistered());
    if (!UserBasic::IsZeltagRegistered()) return WebCamScreen::OnEnable();

    TextPopup::Alert(RegisterIdController::WithRegisteredCode("readAccessCode_registered_message"),
                     Localize("readAccessCode_registered_title"))
        .YES({this, &ReadAccessCodeController::CloseButtonHandler});
}

void ReadAccessCodeController::Start() {
    cameraAuthMessage = Localize("readAccessCode_camera_auth_message");
    WebCamScreen::Start();
}

void ReadAccessCodeController::TakePicture() {
    if (!reading.IsRunning()) reading = Run(Read());
}

Routine ReadAccessCodeController::Read() {
    co_await ReadResult(co_await DetectDigits(co_await LoadScreenshot()));
}

Routine ReadAccessCodeController::ReadResult(std::optional<QString> code) {
    const Callback<> retake{this, &ReadAccessCodeController::Retake};
    if (code && !code->isEmpty()) {
        co_await RegisterIdController::RegisterZelvatagcard(
            *code, {this, &ReadAccessCodeController::CloseButtonHandler}, retake);
    } else {
        co_await TextPopup::Alert(Localize(code ? "accesscode_parse_error" : "incomplehensible_response"));
        retake();
    }
}

/// What the screen shows behind the window, over its whole width. The camera is paused on that picture.
Task<Bitmap> ReadAccessCodeController::LoadScreenshot() {
    overlayMiddle.SetActive(false);
    co_await EndOfFrame();

    // The window's height in whole rows, cut short, about the window's offset from the middle of the screen. The
    // layout centres the window on the screen, so that this is the strip that the player sees framed.
    const Bitmap screen = Screen::Instance().Capture();
    const int height = static_cast<int>(Screen::Instance().PixelRatio() * overlayMiddle.Size().y);
    const int y = static_cast<int>(overlayMiddle.Position().y) + (screen.Height() - height) / 2;
    const Bitmap captureTexture = screen.Cropped({0, y, screen.Width(), height});
    PauseWebCamTexture();

    co_await EndOfFrame();
    overlayMiddle.SetActive(true);
    co_return captureTexture;
}

}  // namespace velmor
