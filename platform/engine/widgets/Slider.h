#pragma once

#include "platform/engine/widgets/Control.h"

namespace velmor {

/// A `Slider` that the player drags, or a `Gauge` that only shows its value.
class Slider : public Control<Slider, float> {
public:
    using Control::Control;

    void AddListener(Callback<float> onMoved) const;
    float Value() const { return Get("value").toFloat(); }
    void SetValue(float value) const { Set("value", value); }
};

inline void Slider::AddListener(Callback<float> onMoved) const {
    On("moved", Callback<>::Unowned([self = *this, onMoved] { onMoved(self.Value()); }));
}

}  // namespace velmor
