/*
 * Turns mouse events into press, toggle and click signals, and keeps a background and a content
 * item fitted to the item's size. The handlers share isPressed, which says whether the pointer is
 * still on the item and so whether a release may click. Padding and inset changes lay out the item
 * they affect before they emit, so handlers see the new geometry. Exclusive choice keeps no group
 * object: FindChecked searches the parent's children each time.
 */
#include "platform/ui/TappableBase.h"

#include <QGuiApplication>
#include <QStyleHints>

namespace velmor {

TappableBase::TappableBase(QQuickItem* parent) : QQuickItem(parent) {
    setAcceptedMouseButtons(Qt::LeftButton);
}

// Compares all seven effective paddings before and after the write, since one write can move
// several defaults. With nothing set, a padding of 8 reports all seven; with leftPadding already
// 4, it reports the other six. A value equal to its default is still stored, and from then on no
// longer follows that default.
void TappableBase::ChangePadding(std::optional<qreal>& slot, std::optional<qreal> value) {
    // Each padding has its own signal, so that one bound to another, as `bottomPadding: topPadding`, is no loop.
    using Signal = void (TappableBase::*)();
    // The order must match that of values below, as the two are paired by index.
    static constexpr std::array<Signal, 7> signals{
        &TappableBase::paddingChanged,         &TappableBase::horizontalPaddingChanged,
        &TappableBase::verticalPaddingChanged, &TappableBase::leftPaddingChanged,
        &TappableBase::rightPaddingChanged,    &TappableBase::topPaddingChanged,
        &TappableBase::bottomPaddingChanged};
    const auto values = [this] {
        return std::array{Padding(),      HorizontalPadding(), VerticalPadding(), LeftPadding(),
                          RightPadding(), TopPadding(),        BottomPadding()};
    };
    const auto before = values();
    slot = value;
    const auto after = values();
    if (before == after) return;
    LayOutContent();
    for (size_t each = 0; each < signals.size(); ++each)
        if (before[each] != after[each]) Q_EMIT(this->*signals[each])();
}

void TappableBase::ChangeInset(qreal& inset, qreal value, void (TappableBase::*changed)()) {
    if (inset == value) return;
    inset = value;
    LayOutBackground();
    Q_EMIT(this->*changed)();
}

void TappableBase::SetBackground(QQuickItem* item) {
    if (item == background) return;
    if (background) background->setParentItem(nullptr);
    background = item;
    if (item) {
        item->setParentItem(this);
        // A z the item set for itself is kept; otherwise -1 puts it behind the content.
        if (qFuzzyIsNull(item->z())) item->setZ(-1);
        LayOutBackground();
    }
    Q_EMIT backgroundChanged();
}

void TappableBase::SetContentItem(QQuickItem* item) {
    if (item == contentItem) return;
    if (contentItem) {
        // Otherwise the old item's size changes would still be reported as this one's.
        contentItem->disconnect(this);
        contentItem->setParentItem(nullptr);
    }
    contentItem = item;
    if (item) {
        item->setParentItem(this);
        connect(item, &QQuickItem::implicitWidthChanged, this, &TappableBase::implicitContentWidthChanged);
        connect(item, &QQuickItem::implicitHeightChanged, this, &TappableBase::implicitContentHeightChanged);
        LayOutContent();
    }
    Q_EMIT contentItemChanged();
    Q_EMIT implicitContentWidthChanged();
    Q_EMIT implicitContentHeightChanged();
}

void TappableBase::LayOutBackground() {
    if (!background) return;
    // A negative inset reaches past the edge: width 40 with -4 on both sides gives 48, starting at
    // -4.
    background->setPosition({leftInset, topInset});
    background->setSize({width() - leftInset - rightInset, height() - topInset - bottomInset});
}

void TappableBase::LayOutContent() {
    if (!contentItem) return;
    contentItem->setPosition({LeftPadding(), TopPadding()});
    contentItem->setSize({std::max(0.0, width() - LeftPadding() - RightPadding()),
                          std::max(0.0, height() - TopPadding() - BottomPadding())});
}

void TappableBase::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    // Both items are placed relative to this one, so a mere move needs no new layout.
    if (now.size() == before.size()) return;
    LayOutBackground();
    LayOutContent();
}

void TappableBase::SetCheckable(bool value) {
    if (value == checkable) return;
    checkable = value;
    Q_EMIT checkableChanged();
}

void TappableBase::SetChecked(bool value) {
    if (value == checked) return;
    if (value) SetCheckable(true);
    checked = value;
    // The flag is set first and the sibling cleared before checkedChanged goes out, so a handler
    // of it finds the sibling already unchecked. The nested call passes false and so looks no
    // further.
    if (TappableBase* other = checked ? FindChecked() : nullptr; other && other != this) other->SetChecked(false);
    Q_EMIT checkedChanged();
}

TappableBase* TappableBase::FindChecked() const {
    if (!autoExclusive) return nullptr;
    if (QQuickItem* parent = parentItem()) {
        for (QQuickItem* sibling : parent->childItems()) {
            auto* other = qobject_cast<TappableBase*>(sibling);
            if (other && other != this && other->autoExclusive && other->checked) return other;
        }
    }
    return checked ? const_cast<TappableBase*>(this) : nullptr;
}

void TappableBase::SetPressed(bool value) {
    if (value == isPressed) return;
    isPressed = value;
    Q_EMIT pressedChanged();
}

// Called at press with false and at release with true; the style hint matches one of them, so a
// tap takes the focus once.
void TappableBase::TakeFocusIf(bool onRelease) {
    // Where the platform moves the focus when a touch ends, a press takes it then.
    if ((focusPolicy & Qt::ClickFocus) == Qt::ClickFocus &&
        QGuiApplication::styleHints()->setFocusOnTouchRelease() == onRelease)
        forceActiveFocus(Qt::MouseFocusReason);
}

void TappableBase::mousePressEvent(QMouseEvent* event) {
    TakeFocusIf(false);
    SetPressed(true);
    Q_EMIT pressed();
    event->accept();
}

void TappableBase::mouseMoveEvent(QMouseEvent* event) {
    // A pointer that slides off and comes back before the release is pressed again, and can still
    // click.
    SetPressed(contains(event->position()));
}

void TappableBase::mouseReleaseEvent(QMouseEvent* event) {
    TakeFocusIf(true);
    // Read before SetPressed clears it. Clearing it also keeps a later ungrab from reporting a
    // cancel.
    const bool wasPressed = isPressed;
    SetPressed(false);
    // FindChecked returns this item only when it is the checked one of an exclusive set, which a
    // tap must not uncheck.
    if (contains(event->position()) && checkable && (!checked || FindChecked() != this)) {
        SetChecked(!checked);
        Q_EMIT toggled();
    }
    if (!wasPressed) return Q_EMIT canceled();
    Q_EMIT released();
    // A handler of `released` may have disabled it.
    if (isEnabled()) Q_EMIT clicked();
}

void TappableBase::mouseUngrabEvent() {
    if (!isPressed) return;
    SetPressed(false);
    Q_EMIT canceled();
}

void TappableBase::touchUngrabEvent() {
    // A touch reaches the item as a mouse, but it is told of the loss of the touch.
    mouseUngrabEvent();
}

}  // namespace velmor
