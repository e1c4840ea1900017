/*
 * Gives typed access to an item's text, colour, font size and alignment. The values live in the
 * item, so each getter reads its present state.
 */
#pragma once

#include "platform/engine/Widget.h"
#include "platform/graphics/Color.h"

namespace velmor {

/// A label, or any widget with a `text`.
class Text : public Widget {
public:
    // The values are Qt's own alignment flags, which lets `SetAlignment` pass them on with a plain
    // cast.
    enum class Alignment { Left = Qt::AlignLeft, Right = Qt::AlignRight, Center = Qt::AlignHCenter };

    using Widget::Widget;

    void SetText(const QString& text) const { Set("text", text); }
    QString GetText() const { return Get("text").toString(); }
    void SetColor(Color color) const { SetColorProperty("color", color); }
    Color GetColor() const { return ColorProperty("color"); }
    void SetFontSize(int size) const { Set("font.pixelSize", size); }
    int FontSize() const { return Get("font.pixelSize").toInt(); }
    void SetAlignment(Alignment alignment) const { Set("horizontalAlignment", static_cast<int>(alignment)); }
};

}  // namespace velmor
