#pragma once

#include "platform/engine/Widget.h"

namespace velmor {

/// Base of the widgets that the player operates. The handler may be named where the handle is declared:
///
///     Button albumButton{this, "albumButton", &GarageController::AlbumButtonHandler};
///     Toggle soundToggle{this, "soundToggle", [this](bool isOn) { Mute(!isOn); }};
///
/// It hears of what the player does, never of what the code sets.
template <class Self, class... Value>
class Control : public Widget {
public:
    using Widget::Widget;

    template <class Owner, class Handler>
        requires(!std::is_same_v<Handler, Presence>)
    Control(Owner* owner, const char* id, Handler handler, Presence presence = Presence::Required)
        : Widget(owner, id, presence), declaredHandler(owner, std::move(handler)) {}

protected:
    void OnBound(QObject* widget) override {
        Widget::OnBound(widget);
        if (declaredHandler) static_cast<const Self*>(this)->AddListener(std::exchange(declaredHandler, {}));
    }

private:
    Callback<Value...> declaredHandler;
};

}  // namespace velmor
