#include "screens/account/ReadAccessCodeController.h"

#include "framework/overlay/LoadingView.h"
#include "framework/popup/TextPopup.h"
#include "framework/util/VelmorUtil.h"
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
    const std::optional<QString> code = co_await DetectDigits(co_await LoadScreenshot());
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
    const PixelRect window = VelmorUtil::ConvertFrameRect(overlayMiddle);
    overlayMiddle.SetActive(false);
    co_await EndOfFrame();

    const Bitmap screen = Screen::Instance().Capture();
    PauseWebCamTexture();
    overlayMiddle.SetActive(true);
    co_return screen.Cropped({0, screen.Height() - window.y - window.height, screen.Width(), window.height});
}

}  // namespace velmor
