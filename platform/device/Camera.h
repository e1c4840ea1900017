#pragma once

#include <QString>

#include "platform/device/Device.h"
#include "platform/graphics/Bitmap.h"

namespace velmor {

/// The phone's first camera. Frames lie on their side, as a phone's sensor does: a quarter turn clockwise makes them
/// upright.
class Camera : public Device<Camera> {
public:
    struct Format {
        int width = 0;
        int height = 0;
        int framesPerSecond = 30;
    };

    /// The system's camera when there is one, else the picture file. Starts the system's media services, which is slow.
    static std::unique_ptr<Camera> MakeDesktop();

    /// The PNG or JPEG file that a desktop without a camera sees. It is read anew whenever the camera starts.
    static void SetPictureFile(const QString& path);

    /// A camera may be plugged in later, so ask again.
    virtual bool IsPresent() = 0;
    /// Starts or resumes the frames, which have exactly the format's size. False when the camera cannot be had.
    virtual bool Play(Format format) = 0;
    /// Holds the last frame and keeps the camera open.
    virtual void Pause() = 0;
    /// Holds the last frame and releases the camera.
    virtual void Stop() = 0;
    virtual bool IsPlaying() const = 0;
    /// The newest frame; none before the first.
    virtual Bitmap Frame() = 0;

protected:
    /// None when no file is set or it is no picture.
    static Bitmap LoadPictureFile();
    /// The frame that shows an upright picture, or nothing, held before the middle of the lens.
    static Bitmap FrameShowing(const Bitmap& picture, Format format);
};

}  // namespace velmor
