/*
 * Turns times and card codes into display text and passes picture and rectangle requests on to the
 * engine's classes. The time and card formats answer unsuitable input with an empty text.
 */
#include "framework/util/VelmorUtil.h"

#include "framework/text/Localize.h"
#include "framework/util/DateTimeUtil.h"
#include "platform/core/Clock.h"

namespace velmor::VelmorUtil {

QString FormatTimeAttackString(qint64 milliseconds) {
    if (milliseconds <= 0) return {};
    // 83456 gives 1, 83 % 60 = 23 and 456. Minutes do not wrap, so an hour shows 60 of them.
    return Format("{0:D2}’{1:D2}”{2:D3}", milliseconds / 60'000, milliseconds / 1000 % 60, milliseconds % 1000);
}

QString FormatAccessCodeString(const QString& code) {
    if (code.size() != 20) return {};
    return Format("{0}-{1}-{2}-{3}-{4}", code.mid(0, 4), code.mid(4, 4), code.mid(8, 4), code.mid(12, 4), code.mid(16));
}

QString FormatlastPlayedAtString(qint64 lastPlayedAt) {
    const qint64 minutes = DateTimeUtil::FromUnixTime(lastPlayedAt).secsTo(Clock::UtcNow()) / 60;
    const qint64 hours = minutes / 60;
    const qint64 days = hours / 24;
    // Also catches a time ahead of the clock, whose minutes are negative.
    if (minutes < 10) return Localize("right_now");
    if (minutes < 60) return QString::number(minutes) + Localize("minutes_age");
    if (hours < 24) return QString::number(hours) + Localize("times_age");
    // The units are cut down, so 47 hours show as 1 day; 98 is the highest count shown.
    if (days < 99) return QString::number(days) + Localize("days_age");
    return Localize("more_than_99_days_ago");
}

QString ReverseString(const QString& text) {
    // In UTF-32 each code point is one element; reversing UTF-16 units would swap the halves of a
    // pair.
    std::u32string characters = text.toStdU32String();
    std::ranges::reverse(characters);
    return QString::fromStdU32String(characters);
}

PixelRect ConvertFrameRect(const Widget& referenceRect) {
    return referenceRect.ScreenRect();
}

Bitmap DuplicateTexture(const Sprite& source) {
    return source.ToBitmap();
}

Bitmap RotateTexture(const Bitmap& texture) {
    return texture.RotatedClockwise();
}

}  // namespace velmor::VelmorUtil
