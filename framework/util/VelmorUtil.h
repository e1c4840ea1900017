#pragma once

#include <QString>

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

inline bool IsDefaultStore(const QString& storeId) {
    return storeId.startsWith(u"DEF");
}

inline QString GetPlatform() {
    return "android";
}

}  // namespace velmor::VelmorUtil
