/*
 * Fills placeholders in one pass from left to right. FormatList finds each one and splits it into
 * index and style, and ToString renders the argument.
 */
#include "platform/core/Format.h"

#include <QLocale>

namespace velmor {

QString FormatArgument::ToString(QStringView style) const {
    if (!isNumber || style.isEmpty()) return text;

    // A style without digits, such as "N", gives 0.
    const int digits = style.mid(1).toInt();
    switch (style.front().unicode()) {
        case 'D':
            // The sign stays outside the padded width: -5 under D2 becomes "-05".
            return text.startsWith('-') ? '-' + text.mid(1).rightJustified(digits, '0')
                                        : text.rightJustified(digits, '0');
        case 'N': return QLocale(QLocale::English).toString(text.toDouble(), 'f', digits);
        case 'F': return QString::number(number, 'f', digits);
        default: return text;
    }
}

QString FormatList(const QString& pattern, std::initializer_list<FormatArgument> arguments) {
    QString result;
    QStringView rest = pattern;
    for (qsizetype open = rest.indexOf('{'); open >= 0; open = rest.indexOf('{')) {
        const qsizetype close = rest.indexOf('}', open);
        if (close < 0) break;

        const QStringView placeholder = rest.mid(open + 1, close - open - 1);
        const qsizetype colon = placeholder.indexOf(':');
        bool isIndex = false;
        const uint index = (colon < 0 ? placeholder : placeholder.left(colon)).toUInt(&isIndex);
        // Only `rest` is searched, so inserted text is not scanned again.
        if (isIndex && index < arguments.size()) {
            result += rest.left(open);
            result += arguments.begin()[index].ToString(colon < 0 ? QStringView() : placeholder.mid(colon + 1));
            rest = rest.mid(close + 1);
        } else {
            // Only the brace is passed over, so a placeholder right behind it still counts: "{{0}"
            // with 7 gives "{7".
            result += rest.left(open + 1);
            rest = rest.mid(open + 1);
        }
    }
    return result.append(rest);
}

}  // namespace velmor
