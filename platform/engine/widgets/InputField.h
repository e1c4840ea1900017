/*
 * Reads and writes the text straight on the bound item, keeping no copy here.
 */
#pragma once

#include "platform/engine/widgets/Control.h"

namespace velmor {

/// A `TextField`. Its handler runs when editing ends.
class InputField : public Control<InputField> {
public:
    using Control::Control;

    // `Control` calls this on binding to attach a handler given to the constructor, so it needs
    // this name and signature.
    void AddListener(Callback<> onEndEdit) const { On("editingFinished", std::move(onEndEdit)); }
    void OnTextEdited(Callback<> handler) const { On("textEdited", std::move(handler)); }

    QString GetText() const { return Get("text").toString(); }
    void SetText(const QString& text) const { Set("text", text); }
    void SetPlaceholder(const QString& text) const { Set("placeholderText", text); }
};

}  // namespace velmor
