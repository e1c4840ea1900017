/*
 * Captures a widget that lies on its side and turns the result upright, with the fixed size of the
 * stored picture supplied by the first function.
 */
#include "screens/licence/BackgroundRender.h"

#include "platform/core/Log.h"

namespace velmor::BackgroundRender {

Task<Bitmap> SaveFullScreenCaptureForLicense(Widget editImage) {
    return TakeScreenshot(editImage, Width, Height);
}

Task<Bitmap> TakeScreenshot(Widget editImage, int width, int height) {
    // The sides are swapped because the quarter turn swaps them back: for 768 by 1360 the capture
    // is 1360 wide and 768 high.
    const Bitmap landscape = co_await editImage.Capture(height, width);
    const Bitmap picture = landscape.RotatedCounterClockwise().WithoutAlpha();
    Log::Info("screenshot : w: {0}, h: {1}", picture.Width(), picture.Height());
    co_return picture;
}

}  // namespace velmor::BackgroundRender
