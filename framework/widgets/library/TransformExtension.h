#pragma once

#include "framework/overlay/CanvasManager.h"
#include "framework/util/library/SceneObjectUtil.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Widget.h"

/// Shorthands for placing and showing widgets. Positions are those of `Widget::Position`; the z of a widget is its
/// stacking order among its siblings, higher in front. World points are canvas units from the lower left corner of the
/// window, y upwards.
namespace velmor::TransformExtension {

inline void SetLocalPositionX(const Widget& widget, float x) {
    widget.SetPosition({x, widget.Position().y});
}

inline void SetLocalPositionY(const Widget& widget, float y) {
    widget.SetPosition({widget.Position().x, y});
}

inline void SetLocalPositionZ(const Widget& widget, float z) {
    widget.Set("z", z);
}

/// Sets x and y of the world position of the widget's centre, through parents that are neither scaled nor turned.
inline void SetPosition(const Widget& widget, float x, float y);

inline void MoveLocalPositionX(const Widget& widget, float distance) {
    SetLocalPositionX(widget, widget.Position().x + distance);
}

inline void MoveLocalPositionY(const Widget& widget, float distance) {
    SetLocalPositionY(widget, widget.Position().y + distance);
}

inline void MoveLocalPositionZ(const Widget& widget, float distance) {
    SetLocalPositionZ(widget, widget.Get("z").toFloat() + distance);
}

// A widget scales alike in both directions, so that each axis sets the one factor and the other axis follows.
inline void SetLocalScaleX(const Widget& widget, float scale) {
    widget.SetScale(scale);
}

inline void SetLocalScaleY(const Widget& widget, float scale) {
    widget.SetScale(scale);
}

inline void AddLocalScaleX(const Widget& widget, float delta) {
    widget.SetScale(widget.Scale() + delta);
}

inline void AddLocalScaleY(const Widget& widget, float delta) {
    widget.SetScale(widget.Scale() + delta);
}

/// The world point under a point of the window, in pixels from its upper left corner. There is no depth to keep.
inline Vector2 ScreenToWorldPoint(Vector2 pixel) {
    const Screen& screen = Screen::Instance();
    const auto ratio = static_cast<float>(screen.PixelRatio());
    return {pixel.x / ratio, (static_cast<float>(screen.Height()) - pixel.y) / ratio};
}

inline void SetPosition(const Widget& widget, float x, float y) {
    const PixelRect area = widget.ScreenRect();
    const Vector2 centre = ScreenToWorldPoint({static_cast<float>(area.x) + static_cast<float>(area.width) / 2,
                                               static_cast<float>(area.y) + static_cast<float>(area.height) / 2});
    const Vector2 local = widget.Position();
    widget.SetPosition({local.x + x - centre.x, local.y + y - centre.y});
}

inline void SwapPosition(const Widget& widget, const Widget& target) {
    const Vector2 position = widget.Position();
    widget.SetPosition(target.Position());
    target.SetPosition(position);
}

/// The child keeps its offset, which now counts from the centre of `parent`.
inline void AddChild(const Widget& parent, const Widget& child) {
    const Vector2 position = child.Position();
    child.SetParent(parent);
    child.SetPosition(position);
}

/// Destroys, at the end of the frame, every component whose layout lies inside the widget. A layout goes whole, so
/// the widgets of the widget's own layout stay.
inline void DestroyChildren(const Widget& widget) {
    const auto isInside = [&widget](Widget item) {
        for (item = item.Parent(); item.Exists(); item = item.Parent())
            if (item.Item() == widget.Item()) return true;
        return false;
    };
    for (Component* component : Engine::Instance().FindAll<Component>())
        if (widget.Exists() && isInside(component->Root())) SceneObjectUtil::Destroy(component);
}

/// A widget is drawn on the canvas of its layer, and its descendants always with it.
inline void ChangeLayersRecursively(const Widget& widget, CanvasManager::Layer layer) {
    CanvasManager::SetCanvas(widget, layer);
}

/// Hides every descendant, but not the widget itself.
inline void DisableChildren(const Widget& widget) {
    for (const Widget& child : widget.Children()) {
        DisableChildren(child);
        child.SetActive(false);
    }
}

inline void SetEnabledAll(const std::vector<Widget>& widgets, bool enabled) {
    for (const Widget& widget : widgets) widget.SetActive(enabled);
}

/// The topmost ancestor.
inline Widget GetRoot(const Widget& widget) {
    return widget.Parent().Exists() ? GetRoot(widget.Parent()) : widget;
}

}  // namespace velmor::TransformExtension
