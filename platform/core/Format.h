#pragma once

#include <initializer_list>
#include <type_traits>

#include <QString>

namespace velmor {

/// One value for `Format`: a text, a number, a flag or an enumeration (written as its number).
class FormatArgument {
public:
    FormatArgument(QString text) : text(std::move(text)) {}
    FormatArgument(const char* text) : text(QString::fromUtf8(text)) {}
    FormatArgument(bool flag) : text(flag ? "True" : "False") {}
    FormatArgument(float number) : text(QString::number(number, 'g', 7)), number(number), isNumber(true) {}
    FormatArgument(double number) : text(QString::number(number, 'g', 15)), number(number), isNumber(true) {}

    template <std::integral T>
    FormatArgument(T number) : text(QString::number(number)), number(static_cast<double>(number)), isNumber(true) {}

    template <class T>
        requires std::is_enum_v<T>
    FormatArgument(T value) : FormatArgument(static_cast<qint64>(value)) {}

    QString ToString(QStringView style) const;

private:
    QString text;
    /// The exact value, which fixed decimals round; the text of a float is only its shortest form.
    double number = 0;
    bool isNumber = false;
};

QString FormatList(const QString& pattern, std::initializer_list<FormatArgument> arguments);

/// Fills "{0}", "{1}", ... of `pattern`. A number takes a style: "{0:D2}" pads it with zeros to two digits, "{0:N0}"
/// groups its thousands and "{0:F1}" fixes its decimals, rounding the exact value half away from zero. A placeholder
/// without an argument stays as it is, and the arguments' own braces are never expanded.
template <class... Arguments>
QString Format(const QString& pattern, const Arguments&... arguments) {
    return FormatList(pattern, {FormatArgument(arguments)...});
}

}  // namespace velmor
