#pragma once

#include "platform/engine/widgets/Toggle.h"

namespace velmor {

/// One title of the stock or the favourites.
class TitleEditListView : public Component {
public:
    void Initialize(const QString& title) { toggle.SetText(title); }
    void Deselect() { toggle.SetIsOn(false); }

    Callback<> OnSelect;

private:
    Toggle toggle{this, "toggle", [this] { OnSelect(); }};
};

}  // namespace velmor
