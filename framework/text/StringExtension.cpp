/*
 * Small text helpers that count and cut in UTF-16 units.
 */
#include "framework/text/StringExtension.h"

namespace velmor {

QString ApplyLineFeed(QString text) {
    return text.replace(QLatin1String("\\n"), QLatin1String("\n"));
}

// False for an empty list; an empty string among the values matches every text.
bool ContainsAny(const QString& text, const QStringList& values) {
    return std::ranges::any_of(values, [&](const QString& value) { return text.contains(value); });
}

QString CutToLength(const QString& text, qsizetype units) {
    if (units <= 0) return {};
    const QString cut = text.left(units);
    return !cut.isEmpty() && cut.back().isHighSurrogate() ? cut.chopped(1) : cut;
}

}  // namespace velmor
