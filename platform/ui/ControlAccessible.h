#pragma once

namespace velmor {

/// How the shared controls appear to assistive software. Qt's own bridge reports a control that ignores taps as
/// available, and gives its size in canvas units while its position is in window pixels, so a screen reader would
/// offer dead buttons and outline boxes too small whenever the canvas is scaled. This answers instead for every item
/// whose accessible role is a control's: buttons, toggles, radio rows, tabs, sliders, pickers and text fields; and
/// for a picture that declares its role as a control does (`controlRole`), such as the map, which is read, not acted
/// on.
class ControlAccessible {
public:
    /// Takes precedence over Qt's own bridge, and over whatever else was installed before it.
    static void Install();
};

}  // namespace velmor
