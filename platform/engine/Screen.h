#pragma once

#include <memory>

#include "platform/engine/Event.h"
#include "platform/engine/Widget.h"

class QQuickWindow;

namespace velmor {

/// The window and the canvas in it: 750 × 1334 units, scaled to fit, and grown in one direction to fill a window of
/// another shape. The scenes lie at the bottom, with three overlay canvases above them.
class Screen {
public:
    static constexpr Vector2 ReferenceSize{750, 1334};
    static constexpr int OverlayCount = 3;
    /// How often the frame loop steps the app.
    static constexpr int FrameMilliseconds = 16;

    /// Makes the window on first use.
    static Screen& Instance();

    Screen();
    ~Screen();

    void Show(int width, int height);
    /// The window's size in pixels.
    int Width() const;
    int Height() const;

    Widget SceneLayer() const;
    Widget Overlay(int index) const;

    /// While off, no press, wheel or key but the back key reaches a widget.
    void SetInputEnabled(bool enabled);
    bool IsInputEnabled() const;
    /// While off, a second finger presses nothing.
    void SetMultiTouchEnabled(bool enabled);
    /// Takes the keyboard away from whichever text field has it.
    void ClearFocus();

    /// The pixels of the window as it is now.
    Bitmap Capture() const;

    /// The app went to the background (true) or came back (false).
    Event<bool> paused;
    Event<bool> focusChanged;
    /// The player tapped a button or toggle; raised before its handler runs.
    Event<> tapped;

    /// For the platform layer. A layout that cannot be loaded is a defect and gives an empty item. One that does not
    /// ship with the app is named by its whole address, without ".qml".
    QQuickItem* CreateLayout(const QString& name, const Widget& container);
    void Discard(QQuickItem* layout);
    QQuickWindow& Window() const;
    /// Pixels for each canvas unit.
    double PixelRatio() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

}  // namespace velmor
