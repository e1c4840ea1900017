#pragma once

#include <vector>

#include <QStringConverter>
#include <QStringList>

#include "platform/graphics/Color.h"

namespace velmor {

namespace StringExtension {

inline constexpr QStringView Delimiters = u" \t\n\r";
inline constexpr const char* URLPattern = R"(http(s)?://([\w-]+\.)+[\w-]+(/[\w\-./?%&=#]*)?)";

inline QString Times(const QString& text, int count) {
    return text.repeated(count);
}

/// Decimal numbers between separators. A piece that is not a number of that size raises `std::invalid_argument`.
std::vector<quint8> ToByteArray(const QString& text, QChar separator);
std::vector<int> ToIntArray(const QString& text, QChar separator);

bool HasUrl(const QString& text);
/// The addresses and the texts between them, in order.
QStringList SplitByURL(const QString& message);

}  // namespace StringExtension

namespace IntEx {

/// Spreadsheet-column letters: 1 is "A", 27 is "AA"; empty for 0 and below.
QString ToAlphabet(int number);

}  // namespace IntEx

namespace ColorUtil {

/// "RRGGBB", without the alpha.
QString ToHexString(Color color);

}  // namespace ColorUtil

/// Base64 of a text's bytes in one encoding.
struct Base64Converter {
    QStringConverter::Encoding encoding = QStringConverter::Utf8;

    QString Encode(const QString& text) const;
    QString Decode(const QString& base64) const;
};

}  // namespace velmor
