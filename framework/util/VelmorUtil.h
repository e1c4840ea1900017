#pragma once

#include <QString>

#include "platform/engine/Widget.h"
#include "platform/graphics/Sprite.h"

/// The product's fixed text formats. What needs pop-ups or the player's records is declared in those layers.
namespace velmor::VelmorUtil {

/// Milliseconds as 01’23”456; empty for 0 and below.
QString FormatTimeAttackString(qint64 milliseconds);
/// An arcade card's 20 characters in groups of four; empty for any other length.
QString FormatAccessCodeString(const QString& code);
/// How long ago a Unix time was on the phone's clock, in the current language.
QString FormatlastPlayedAtString(qint64 lastPlayedAt);

/// Surrogate pairs stay whole.
QString ReverseString(const QString& text);

/// Where the widget is on the screen, in whole pixels from the upper left corner of the window.
PixelRect ConvertFrameRect(const Widget& referenceRect);
/// A picture of the sprite's pixels that can be read and encoded, at its natural size.
Bitmap DuplicateTexture(const Sprite& source);
/// The picture turned a quarter clockwise.
Bitmap RotateTexture(const Bitmap& texture);

inline bool IsDefaultStore(const QString& storeId) {
    return storeId.startsWith(u"DEF");
}

inline QString GetPlatform() {
    return "android";
}

}  // namespace velmor::VelmorUtil
