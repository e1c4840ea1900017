/*
 * Turns a text into a code picture, and reads a code back from one square cut out of a camera
 * frame.
 */
#include "screens/friends/PQRCodeManager.h"

#include <algorithm>

#include "platform/codec/QrCode.h"

namespace velmor {

namespace {

constexpr float AnchorOffset = 40;

/// The nearest start from which `side` pixels lie within `length`.
int Inside(float start, int side, int length) {
    return std::clamp(static_cast<int>(start), 0, std::max(0, length - side));
}

}  // namespace

Bitmap PQRCodeManager::Write(const QString& text, int width, int height) {
    return text.isEmpty() ? Bitmap() : QrCode::Encode(text, width, height);
}

QString PQRCodeManager::Read(const Bitmap& frame, int side, float anchorY) {
    // With a 1280 by 720 frame, a side of 400 and an anchor of 300, x comes to 1020 and is held to
    // 880; y is 160.
    const int x = Inside(static_cast<float>(frame.Width()) - anchorY + AnchorOffset, side, frame.Width());
    const int y = Inside(static_cast<float>(frame.Height() - side) / 2, side, frame.Height());
    return QrCode::Decode(frame.Cropped({x, y, side, side})).value_or(NothingRead);
}

}  // namespace velmor
