#pragma once

#include <optional>

#include <QString>

class QColor;

namespace velmor {

/// Red, green, blue and alpha, each from 0 to 1.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    static constexpr Color Rgb(int red, int green, int blue) { return {red / 255.f, green / 255.f, blue / 255.f}; }
    static constexpr Color Black() { return {0, 0, 0}; }
    static constexpr Color White() { return {1, 1, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    /// Reads "#RGB", "#RRGGBB", "#RRGGBBAA" or a colour's English name.
    static std::optional<Color> Parse(const QString& text);

    static Color FromQt(const QColor& color);
    QColor ToQt() const;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    bool operator==(const Color&) const = default;
};

}  // namespace velmor
