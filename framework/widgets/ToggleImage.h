#pragma once

#include "platform/engine/widgets/Toggle.h"

namespace velmor {

/// A view whose layout is one toggle, such as a `ChoiceRow`. The layout switches its own graphics with `checked`.
class ToggleImage : public Component {
public:
    bool IsOn() { return Root().As<Toggle>().IsOn(); }
    void SetIsOn(bool isOn) { Root().As<Toggle>().SetIsOn(isOn); }
    void SetLabel(const QString& label) { Root().As<Toggle>().SetText(label); }

protected:
    void Awake() override { Root().As<Toggle>().AddListener({this, &ToggleImage::OnValueChanged}); }
    /// The player switched the toggle.
    virtual void OnValueChanged(bool /*value*/) {}
};

}  // namespace velmor
