#pragma once

#include "platform/engine/Widget.h"

/// Turns the picture in the editor into the bitmap that is stored.
namespace velmor::BackgroundRender {

constexpr int Width = 768;
constexpr int Height = 1360;

/// Draws `editImage`, a landscape area of the licence's proportions, a quarter turn counter-clockwise and without
/// transparency, whatever the size of the screen. None when it cannot be drawn.
Task<Bitmap> SaveFullScreenCaptureForLicense(Widget editImage);
/// Draws `editImage` turned into a portrait bitmap of `width` by `height`.
Task<Bitmap> TakeScreenshot(Widget editImage, int width, int height);

}  // namespace velmor::BackgroundRender
