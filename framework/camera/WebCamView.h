#pragma once

#include "platform/engine/widgets/Image.h"

namespace velmor {

/// The live camera picture on a `CameraImage` of a layout: permission, finding the camera, playing, and the message
/// boxes for what goes wrong. Screens get one from `WebCamScreen`.
class WebCamView : public Component {
public:
    static constexpr int FPS = 60;
    static constexpr int cameraTextureSizeW = 1280;
    static constexpr int cameraTextureSizeH = 640;
    /// A camera that is missing or does not start is tried again every second, this many times and once more.
    static constexpr int InitialWaitTime = 10;

    /// Hides the picture, asks for the permission and looks for a camera. A refusal shows `cameraAuthMessage`.
    void Initialize(const QString& cameraAuthMessage);

    /// Waits until there is a camera and the permission, then starts it. True also when it was playing already. False
    /// when it does not start, which the player is told, and when `Stop` came in between.
    Task<bool> Play();
    void Pause();
    void Stop();
    bool IsPlaying() const;

    /// The newest frame as the sensor gives it, on its side: a quarter turn clockwise makes it upright. None before the
    /// first.
    Bitmap Frame() const;

    /// The picture's width over its height and the reverse, each cut to hundredths.
    Vector2 GetWebCameraScale();

private:
    Routine FindCamera(QString cameraAuthMessage);
    Routine RequestUserPermission();
    void Update() override;
    void OnDestroy() override { Stop(); }

    Image picture{this, "picture"};
    bool hasCamera = false;
    bool isRequesting = false;
    int stopCount = 0;
};

}  // namespace velmor
