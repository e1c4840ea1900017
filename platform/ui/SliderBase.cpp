/*
 * Turns the x of a drag or tap into a value. Every change passes through SetValue, which limits it
 * and tells of it, and MoveTo adds `moved` for the player's own changes. A press alone moves
 * nothing; the value follows at the first move or the release.
 */
#include "platform/ui/SliderBase.h"

#include <QGuiApplication>
#include <QStyleHints>

namespace velmor {

SliderBase::SliderBase(QQuickItem* parent) : QQuickItem(parent) {
    setAcceptedMouseButtons(Qt::LeftButton);
    setActiveFocusOnTab(true);
}

void SliderBase::SetValue(qreal next) {
    // std::clamp would let NaN through.
    if (qIsNaN(next)) return;
    next = std::clamp(next, From(), To());
    if (qFuzzyCompare(next, value)) return;
    value = next;
    Q_EMIT valueChanged();
}

void SliderBase::SetHandle(QQuickItem* item) {
    if (item == handle) return;
    handle = item;
    if (item) item->setParentItem(this);
    Q_EMIT handleChanged();
}

void SliderBase::MoveTo(qreal x) {
    const qreal handleWidth = handle ? handle->width() : 0;
    const qreal extent = width() - handleWidth;
    const qreal before = value;
    // At a width of 220 with a handle of 20, the extent is 200, and x 110 gives (110 - 10) / 200 =
    // 0.5.
    SetValue(qFuzzyIsNull(extent) ? 0 : (x - handleWidth / 2) / extent);
    if (value != before) Q_EMIT moved();
}

void SliderBase::SetPressed(bool pressed) {
    if (pressed == isPressed) return;
    isPressed = pressed;
    Q_EMIT pressedChanged();
}

void SliderBase::TakeFocusIf(bool onRelease) {
    if (QGuiApplication::styleHints()->setFocusOnTouchRelease() == onRelease) forceActiveFocus(Qt::MouseFocusReason);
}

void SliderBase::mousePressEvent(QMouseEvent* event) {
    TakeFocusIf(false);
    pressX = event->position().x();
    SetPressed(true);
    event->accept();
}

void SliderBase::mouseMoveEvent(QMouseEvent* event) {
    const qreal x = event->position().x();
    // Until the drag passes the threshold, a list around the slider may still take it over.
    if (!keepMouseGrab()) setKeepMouseGrab(qAbs(x - pressX) > QGuiApplication::styleHints()->startDragDistance());
    MoveTo(x);
}

void SliderBase::mouseReleaseEvent(QMouseEvent* event) {
    TakeFocusIf(true);
    MoveTo(event->position().x());
    setKeepMouseGrab(false);
    SetPressed(false);
}

void SliderBase::mouseUngrabEvent() {
    setKeepMouseGrab(false);
    SetPressed(false);
}

void SliderBase::touchUngrabEvent() {
    // A touch reaches the item as a mouse, but it is told of the loss of the touch.
    mouseUngrabEvent();
}

}  // namespace velmor
