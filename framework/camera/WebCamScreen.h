#pragma once

#include "framework/camera/WebCamView.h"
#include "platform/engine/Child.h"

namespace velmor {

/// Makes the controller base `Base` one for screens that show the camera, on a `CameraImage` with the id "webCamera".
/// The camera plays while the screen is enabled.
template <class Base>
class WebCamScreen : public Base {
public:
    /// Starts or resumes the camera, and calls back with true once it plays; a failure is only shown to the player.
    Routine PlayWebCamTexture(Callback<bool> callback = {}) {
        if (co_await webCamera->Play()) callback(true);
    }

    /// Also calls off a `PlayWebCamTexture` that is still waiting.
    virtual void StopWebCamTexture() { webCamera->Stop(); }
    virtual void PauseWebCamTexture() { webCamera->Pause(); }

protected:
    void OnEnable() override {
        Base::OnEnable();
        this->Run(PlayWebCamTexture());
    }

    void Start() override {
        Base::Start();
        webCamera->Initialize(cameraAuthMessage);
    }

    void OnDisable() override {
        StopWebCamTexture();
        Base::OnDisable();
    }

    Child<WebCamView> webCamera{this, "webCamera"};
    /// Shown when the permission is refused. Set it before this class's `Start`.
    QString cameraAuthMessage;
};

}  // namespace velmor
