#pragma once

#include <QString>

namespace velmor::JsonUtil {

/// Four upper-case hexadecimal digits of a 16-bit code.
inline QString IntToHex(char16_t code) {
    return QString::asprintf("%04X", static_cast<unsigned>(code));
}

/// `text` as the inside of a JSON string in plain ASCII. The slash stays as it is.
inline QString Escape(const QString& text) {
    constexpr QStringView Special = u"\b\t\n\f\r\"\\";
    constexpr QStringView Letters = u"btnfr\"\\";

    QString escaped;
    for (const QChar character : text) {
        if (const qsizetype index = Special.indexOf(character); index >= 0)
            escaped.append('\\').append(Letters[index]);
        else if (character.unicode() < ' ' || character.unicode() > '~')
            escaped.append("\\u").append(IntToHex(character.unicode()));
        else
            escaped += character;
    }
    return escaped;
}

}  // namespace velmor::JsonUtil
