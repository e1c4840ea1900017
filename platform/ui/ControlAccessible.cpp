/*
 * Answers assistive software on behalf of the app's controls. Once installed, `MakeControl` wraps
 * each item that `IsControl` accepts in a `Control` and returns null for the rest, which leaves
 * them to the factories installed earlier. A `Control` keeps no copy of the item's state: it reads
 * the item's properties at each request, and the role decides which interfaces and actions it
 * offers. Changes go back through properties, methods and signals called by name, so renaming one
 * in a layout breaks its link here without a compile error.
 */
#include "platform/ui/ControlAccessible.h"

#include <QAccessibleObject>
#include <QQuickItem>
#include <QQuickWindow>

#include "platform/ui/SliderBase.h"
#include "platform/ui/TappableBase.h"

namespace velmor {
namespace {

/// The attached object that holds what a layout says under `Accessible`; null where it says nothing.
QObject* AccessibleAttached(const QObject& item) {
    // The class is private to Qt Quick, so the object is found by its class name among the item's
    // children.
    for (QObject* child : item.children())
        if (child->inherits("QQuickAccessibleAttached")) return child;
    return nullptr;
}

/// Qt's bridge asks for an item's interface as soon as the layout first names `Accessible`, before the role is set, and
/// keeps the answer. So a control is told by its type, or by a role that its layout declares as `controlRole`, as a
/// text field and a wheel picker do.
bool IsControl(const QQuickItem& item) {
    // Only the property's presence counts here, so its value may still be unset.
    return qobject_cast<const TappableBase*>(&item) || qobject_cast<const SliderBase*>(&item) ||
           item.metaObject()->indexOfProperty("controlRole") >= 0;
}

// The layout's own role wins, then the type, then `controlRole`. It is worked out anew at each
// call because the layout may set the role after the interface was made. An item without
// `controlRole` ends at 0, which is `NoRole`.
QAccessible::Role RoleOf(const QQuickItem& item) {
    const QObject* attached = AccessibleAttached(item);
    const auto role =
        attached ? static_cast<QAccessible::Role>(attached->property("role").toInt()) : QAccessible::NoRole;
    if (role != QAccessible::NoRole) return role;
    if (qobject_cast<const SliderBase*>(&item)) return QAccessible::Slider;
    if (qobject_cast<const TappableBase*>(&item)) return QAccessible::Button;
    return static_cast<QAccessible::Role>(item.property("controlRole").toInt());
}

/// A control is a leaf of the tree, as it is in Qt's bridge: its caption and its parts are not read apart from it.
class Control final : public QAccessibleObject,
                      public QAccessibleActionInterface,
                      public QAccessibleValueInterface,
                      public QAccessibleTextInterface {
public:
    explicit Control(QQuickItem& item) : QAccessibleObject(&item) {}

    QWindow* window() const override { return Item().window(); }

    QAccessibleInterface* parent() const override {
        const QQuickItem* top = window() ? Item().window()->contentItem() : nullptr;
        // An ancestor without an interface is skipped, and a control with none below the window's
        // content item hangs directly from the window.
        for (QQuickItem* up = Item().parentItem(); up && up != top; up = up->parentItem())
            if (QAccessibleInterface* found = QAccessible::queryAccessibleInterface(up)) return found;
        return window() ? QAccessible::queryAccessibleInterface(window()) : nullptr;
    }

    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text kind) const override {
        switch (kind) {
            case QAccessible::Name: return Attached("name").toString();
            case QAccessible::Description: return Attached("description").toString();
            // Only a text field gives its content here; a slider or picker answers through the
            // value interface.
            case QAccessible::Value: return IsText() ? Property("displayText").toString() : QString();
            default: return {};
        }
    }

    void setText(QAccessible::Text kind, const QString& text) override {
        if (QObject* attached = AccessibleAttached(Item()); kind == QAccessible::Name && attached)
            attached->setProperty("name", text);
    }

    QAccessible::Role role() const override { return RoleOf(Item()); }

    QAccessible::State state() const override {
        const QQuickItem& item = Item();
        QAccessible::State state;
        state.disabled = !item.isEnabled();
        state.invisible = !window() || !window()->isVisible() || !item.isVisible() || qFuzzyIsNull(item.opacity());
        state.focusable = item.activeFocusOnTab() || IsText();
        state.focused = item.hasActiveFocus();
        // A property that the item lacks reads as an invalid variant, and so as false. The same
        // lines therefore serve controls that cannot be checked or pressed.
        state.checkable = Property("checkable").toBool();
        state.checked = state.checkable && Property("checked").toBool();
        state.pressed = Property("pressed").toBool();
        if (IsText()) {
            state.readOnly = Property("readOnly").toBool();
            state.editable = !state.readOnly;
            // Mode 0 shows the text as it is typed; any other counts as a password field.
            state.passwordEdit = Property("echoMode").toInt() != 0;
        }
        return state;
    }

    /// In window pixels, scaled as the canvas is.
    QRect rect() const override {
        const QQuickItem& item = Item();
        if (!window()) return {};
        // Mapping both corners to the scene brings in the canvas scale: an item of 100 by 40 under
        // a scale of 1.5 becomes 150 by 60. The window's global position is then added, unscaled.
        const QRectF scene = item.mapRectToScene(QRectF(0, 0, item.width(), item.height()));
        return QRectF(QPointF(window()->mapToGlobal(QPointF(0, 0))) + scene.topLeft(), scene.size()).toRect();
    }

    // The caller gets an untyped pointer and treats it as the interface it asked for. Each base
    // lies at its own address within the object, so the cast to that very base is needed; a plain
    // `this` would point to the wrong one.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
        if (type == QAccessible::ValueInterface && IsValue()) return static_cast<QAccessibleValueInterface*>(this);
        if (type == QAccessible::TextInterface && IsText()) return static_cast<QAccessibleTextInterface*>(this);
        return nullptr;
    }

    /// What a tap would do, and nothing while the control ignores taps or is a picture to be read.
    QStringList actionNames() const override {
        if (!Item().isEnabled() || role() == QAccessible::Graphic) return {};
        if (IsValue()) return {increaseAction(), decreaseAction()};
        if (IsText()) return {setFocusAction()};
        if (state().checkable) return {pressAction(), toggleAction()};
        return {pressAction()};
    }

    void doAction(const QString& action) override {
        // This one test also turns away a disabled control and a picture, since `actionNames` is
        // empty for both.
        if (!actionNames().contains(action)) return;
        QQuickItem& item = Item();
        if (action == setFocusAction()) return item.forceActiveFocus(Qt::OtherFocusReason);
        // A slider or picker offers two actions, so what is not an increase is a decrease.
        if (IsValue()) return Step(action == increaseAction() ? 1 : -1);
        // As a tap: an exclusive choice that is already made stays made.
        if (state().checkable && !(state().checked && Property("autoExclusive").toBool())) {
            // The state changes before the signals go out, so handlers of `toggled` and `clicked`
            // find the new one. An exclusive choice already made skips both calls here and is only
            // clicked.
            QMetaObject::invokeMethod(&item, "toggle");
            QMetaObject::invokeMethod(&item, "toggled");
        }
        QMetaObject::invokeMethod(&item, "clicked");
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    // A slider gives its value, a picker the index of its row.
    QVariant currentValue() const override { return Property(IsSlider() ? "value" : "currentIndex"); }
    // The property is written before `moved` is sent, so that a handler reads the new value. The
    // signal is sent by hand because writing a property does not count as the user moving the
    // slider.
    void setCurrentValue(const QVariant& value) override {
        if (!Item().isEnabled()) return;
        Item().setProperty(IsSlider() ? "value" : "currentIndex", value);
        if (IsSlider()) QMetaObject::invokeMethod(&Item(), "moved");
    }
    // A picker of 5 rows ends at index 4. An empty one gives -1, below the minimum of 0, so `Step`
    // finds no index to go to.
    QVariant maximumValue() const override { return IsSlider() ? Property("to") : Property("count").toInt() - 1; }
    QVariant minimumValue() const override { return IsSlider() ? Property("from") : 0; }
    QVariant minimumStepSize() const override { return IsSlider() ? Property("stepSize") : 1; }

    // A text field reads as its shown text, which masks a password.
    void selection(int index, int* start, int* end) const override {
        *start = index == 0 ? Property("selectionStart").toInt() : 0;
        *end = index == 0 ? Property("selectionEnd").toInt() : 0;
    }
    // The field has at most one selection, numbered 0, and equal ends mean that there is none.
    int selectionCount() const override {
        return Property("selectionStart").toInt() != Property("selectionEnd").toInt() ? 1 : 0;
    }
    // With room for a single selection, adding one replaces the one before.
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override { QMetaObject::invokeMethod(&Item(), "deselect"); }
    void setSelection(int, int start, int end) override {
        QMetaObject::invokeMethod(&Item(), "select", Q_ARG(int, start), Q_ARG(int, end));
    }
    int cursorPosition() const override { return Property("cursorPosition").toInt(); }
    void setCursorPosition(int position) override { Item().setProperty("cursorPosition", position); }
    // The end is exclusive: from 2 to 5, "abcdef" gives "cde".
    QString text(int start, int end) const override { return text(QAccessible::Value).mid(start, end - start); }
    int characterCount() const override { return int(text(QAccessible::Value).size()); }
    // The field gives the box in its own units, while `rect` is in pixels, so the ratio of the two
    // widths scales it. A field 200 units wide and shown at 300 pixels has a scale of 1.5, and a
    // box at (10, 4) lands 15 pixels right of and 6 below its corner. A field without width takes
    // 1, which avoids a division by zero.
    QRect characterRect(int offset) const override {
        QRectF box;
        QMetaObject::invokeMethod(&Item(), "positionToRectangle", Q_RETURN_ARG(QRectF, box), Q_ARG(int, offset));
        const QRect field = rect();
        const double scale = Item().width() > 0 ? field.width() / Item().width() : 1;
        return QRectF(field.topLeft() + box.topLeft() * scale, box.size() * scale).toRect();
    }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override {
        *start = *end = 0;
        return {};
    }

private:
    // The constructor takes nothing but a `QQuickItem`, so the cast holds while the item lives.
    // Once it is destroyed `object()` is null, and nothing that calls this may be used.
    QQuickItem& Item() const { return *static_cast<QQuickItem*>(object()); }
    QVariant Property(const char* name) const { return Item().property(name); }
    QVariant Attached(const char* name) const {
        const QObject* attached = AccessibleAttached(Item());
        return attached ? attached->property(name) : QVariant();
    }
    bool IsText() const { return role() == QAccessible::EditableText; }
    bool IsSlider() const { return role() == QAccessible::Slider; }
    bool IsValue() const { return IsSlider() || role() == QAccessible::SpinBox; }

    // A slider steps through its own methods. A picker moves its index by one and stops at the
    // ends: with 5 rows, a step up from 4 gives 5, past the maximum of 4, and nothing happens.
    void Step(int direction) {
        if (IsSlider()) {
            QMetaObject::invokeMethod(&Item(), direction > 0 ? "increase" : "decrease");
            QMetaObject::invokeMethod(&Item(), "moved");
        } else {
            const int index = currentValue().toInt() + direction;
            if (index >= 0 && index <= maximumValue().toInt()) setCurrentValue(index);
        }
    }
};

// The class name that Qt passes is ignored, as the item itself decides. Qt's accessibility cache
// takes ownership of the interface returned.
QAccessibleInterface* MakeControl(const QString&, QObject* object) {
    auto* item = qobject_cast<QQuickItem*>(object);
    return item && IsControl(*item) ? new Control(*item) : nullptr;
}

}  // namespace

void ControlAccessible::Install() {
    // Qt asks the newest factory first and ignores the installation of one that it already has.
    // Removing it beforehand lets a repeated call move it back to the front.
    QAccessible::removeFactory(MakeControl);
    QAccessible::installFactory(MakeControl);
}

}  // namespace velmor
