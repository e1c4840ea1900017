#pragma once

#include "framework/camera/WebCamScreen.h"
#include "screens/shell/VelmorSceneController.h"

namespace velmor {

/// Photographs the back of an arcade card and registers the access code that is found there.
class ReadAccessCodeController
    : public SingletonBehavior<ReadAccessCodeController, WebCamScreen<VelmorSceneControllerBase>> {
public:
    void CloseButtonHandler() override { HistoryBack(); }

private:
    void OnEnable() override;
    void Start() override;
    void Update() override { shutterButton.SetInteractable(webCamera->IsPlaying()); }

    void TakePicture();
    Routine Retake() { return PlayWebCamTexture(); }
    Routine Read();
    /// `code` is none when the service could not be asked or understood, and empty when it found no text.
    Routine ReadResult(std::optional<QString> code);
    Task<Bitmap> LoadScreenshot();

    Widget overlayMiddle{this, "overlayMiddle"};
    Button shutterButton{this, "shutterButton", &ReadAccessCodeController::TakePicture};
    RoutineHandle reading;
};

}  // namespace velmor
