/*
 * Converts text to and from other forms: number lists, pieces split at web addresses, column
 * letters, colour codes and Base64. The two list parsers share one template that differs only in
 * the range it accepts, and both address functions search with the same pattern.
 */
#include "framework/util/library/TextUtil.h"

#include <stdexcept>
#include <utility>

#include <QRegularExpression>

namespace velmor {
namespace {

template <class Number>
std::vector<Number> ToNumbers(const QString& text, QChar separator) {
    std::vector<Number> numbers;
    // Splitting an empty text gives one empty piece, which would raise below; an empty text means
    // an empty list.
    if (text.isEmpty()) return numbers;
    for (const QString& piece : text.split(separator)) {
        bool isNumber = false;
        const int number = piece.trimmed().toInt(&isNumber);
        // Parsed as int first, then checked against the target type, so 256 is refused for a byte
        // instead of becoming 0.
        if (!isNumber || !std::in_range<Number>(number))
            throw std::invalid_argument("A piece is not a number in range");
        numbers.push_back(static_cast<Number>(number));
    }
    return numbers;
}

QRegularExpression UrlExpression() {
    return QRegularExpression(StringExtension::URLPattern);
}

}  // namespace

std::vector<quint8> StringExtension::ToByteArray(const QString& text, QChar separator) {
    return ToNumbers<quint8>(text, separator);
}

std::vector<int> StringExtension::ToIntArray(const QString& text, QChar separator) {
    return ToNumbers<int>(text, separator);
}

bool StringExtension::HasUrl(const QString& text) {
    return text.contains(UrlExpression());
}

QStringList StringExtension::SplitByURL(const QString& message) {
    QStringList pieces;
    qsizetype end = 0;
    for (const auto& match : UrlExpression().globalMatch(message)) {
        // Adjacent addresses, or one at the very start, leave no empty piece.
        if (match.capturedStart() > end) pieces << message.mid(end, match.capturedStart() - end);
        pieces << match.captured();
        end = match.capturedEnd();
    }
    // A message without an address comes back whole, even when empty, so the list has at least one
    // piece.
    if (end < message.size() || pieces.isEmpty()) pieces << message.mid(end);
    return pieces;
}

QString IntEx::ToAlphabet(int number) {
    QString letters;
    // There is no zero digit, hence the minus one: 28 gives 27 % 26 = 1, "B", then 27 / 26 = 1,
    // "A", so "AB".
    for (; number > 0; number = (number - 1) / 26) letters.prepend(QChar('A' + (number - 1) % 26));
    return letters;
}

QString ColorUtil::ToHexString(Color color) {
    const auto level = [](float channel) { return static_cast<int>(std::clamp(channel, 0.f, 1.f) * 255); };
    return QString::asprintf("%02X%02X%02X", level(color.r), level(color.g), level(color.b));
}

QString Base64Converter::Encode(const QString& text) const {
    const QByteArray bytes = QStringEncoder(encoding)(text);
    return QString::fromLatin1(bytes.toBase64());
}

QString Base64Converter::Decode(const QString& base64) const {
    return QStringDecoder(encoding)(QByteArray::fromBase64(base64.toLatin1()));
}

}  // namespace velmor
