#pragma once

#include "platform/engine/widgets/Control.h"

namespace velmor {

/// Anything that can be tapped: a button, a row, a picture.
class Button : public Control<Button> {
public:
    using Control::Control;

    void AddListener(Callback<> onClick) const { OnTap("clicked", std::move(onClick)); }
    void SetText(const QString& caption) const { Set("text", caption); }
    QString GetText() const { return Get("text").toString(); }
    void SetFontSize(int size) const { Set("font.pixelSize", size); }
    int FontSize() const { return Get("font.pixelSize").toInt(); }
};

}  // namespace velmor
