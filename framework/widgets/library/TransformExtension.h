#pragma once

#include "platform/engine/Widget.h"

/// Shorthands for placing and showing widgets. Positions are those of `Widget::Position`.
namespace velmor::TransformExtension {

inline void SetLocalPositionX(const Widget& widget, float x) {
    widget.SetPosition({x, widget.Position().y});
}

inline void SetLocalPositionY(const Widget& widget, float y) {
    widget.SetPosition({widget.Position().x, y});
}

inline void MoveLocalPositionX(const Widget& widget, float distance) {
    SetLocalPositionX(widget, widget.Position().x + distance);
}

inline void MoveLocalPositionY(const Widget& widget, float distance) {
    SetLocalPositionY(widget, widget.Position().y + distance);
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
