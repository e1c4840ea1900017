/*
 * Converts colours between text, Qt's type and the app's float channels; going to Qt, a channel is
 * clamped to 0 to 1 and rounded to eight bits.
 */
#include "platform/graphics/Color.h"

#include <algorithm>

#include <QColor>

namespace velmor {

std::optional<Color> Color::Parse(const QString& text) {
    const bool endsInAlpha = text.size() == 9 && text.startsWith('#');
    // Qt reads eight digits with alpha first, so the last two move to the front: "#11223380"
    // becomes "#80112233".
    const QColor color = QColor::fromString(endsInAlpha ? '#' + text.right(2) + text.mid(1, 6) : text);
    if (!color.isValid()) return std::nullopt;
    return FromQt(color);
}

Color Color::FromQt(const QColor& color) {
    return Rgb(color.red(), color.green(), color.blue()).WithAlpha(color.alpha() / 255.f);
}

QColor Color::ToQt() const {
    const auto channel = [](float value) { return qRound(std::clamp(value, 0.f, 1.f) * 255); };
    return {channel(r), channel(g), channel(b), channel(a)};
}

}  // namespace velmor
