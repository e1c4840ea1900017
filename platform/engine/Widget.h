#pragma once

#include <QVariant>

#include "platform/core/Geometry.h"
#include "platform/engine/Bindable.h"
#include "platform/engine/Callback.h"
#include "platform/graphics/Bitmap.h"

class QQuickItem;

namespace velmor {

/// A weak handle to any item of a layout. When the item is gone or was never there, setters do nothing and getters
/// give zero.
class Widget : public Bindable {
public:
    Widget() = default;
    Widget(Component* owner, const char* id, Presence presence = Presence::Required) : Bindable(owner, id, presence) {}

    /// A handle to `item` whose signal handlers end with `owner`.
    static Widget Wrap(Component* owner, QObject* item);

    /// A handle of type `T` to the same widget.
    template <class T>
    T As() const {
        T handle;
        static_cast<Widget&>(handle) = *this;
        return handle;
    }

    /// A handle of type `T` to the id inside this widget's own layout file.
    template <class T = Widget>
    T Find(const QString& id) const {
        return FindWidget(id).As<T>();
    }

    bool Exists() const { return !object.isNull(); }

    void SetActive(bool active) const;
    /// Whether neither the widget nor anything around it is hidden.
    bool IsActive() const;
    /// Switches taps on or off for the widget and all inside it.
    void SetInteractable(bool interactable) const { Set("enabled", interactable); }
    bool IsInteractable() const { return Get("enabled").toBool(); }
    /// Swallows every tap on the widget without changing its look.
    void SetInputBlocked(bool blocked) const;
    void SetAlpha(float alpha) const { Set("opacity", alpha); }
    float Alpha() const { return Get("opacity").toFloat(); }

    /// The size after any layout work that is still due.
    Vector2 Size() const;
    /// Resizes about the centre. This and the position are for widgets that no anchor or layout places.
    void SetSize(Vector2 size) const;
    /// The offset of the centre from the parent's centre, y upwards.
    Vector2 Position() const;
    void SetPosition(Vector2 position) const;
    /// Degrees counter-clockwise about the centre.
    float Rotation() const { return -Get("rotation").toFloat(); }
    void SetRotation(float degrees) const { Set("rotation", -degrees); }
    float Scale() const { return Get("scale").toFloat(); }
    void SetScale(float scale) const { Set("scale", scale); }
    /// Where the widget is in the window, in pixels from the upper left corner.
    PixelRect ScreenRect() const;

    /// The place among the siblings; later ones draw on top and come later in a column.
    int SiblingIndex() const;
    void SetSiblingIndex(int index) const;
    void BringToFront() const;
    Widget Parent() const;
    void SetParent(const Widget& parent) const;
    std::vector<Widget> Children() const;
    /// Where children go: the item that the layout names in a property `items`, else the widget itself.
    Widget Content() const;

    /// A property that the layout declares, for a look that the layout decides: `row.Set("own", true)`.
    void Set(const char* property, const QVariant& value) const;
    QVariant Get(const char* property) const;
    /// Whether the widget has the property at all, which `Get` takes for granted.
    bool HasProperty(const char* property) const;
    void SetColorProperty(const char* property, Color color) const;
    Color ColorProperty(const char* property) const;
    /// Listens to a signal that the layout declares. Its arguments are not passed on.
    void On(const char* signal, Callback<> handler) const;
    /// Calls a method of the item that takes no arguments.
    void Invoke(const char* method) const;

    /// Finishes the layout work that is due inside the widget, which otherwise waits for the next drawing.
    void LayOut() const;
    /// Draws the widget alone, stretched to a size in pixels. None when it is hidden.
    Task<Bitmap> Capture(int width, int height) const;

    /// For the platform layer.
    QQuickItem* Item() const;

protected:
    void OnBound(QObject* widget) override { object = widget; }

    /// `On` for a signal that means a tap, which the app answers with its click sound.
    void OnTap(const char* signal, Callback<> handler) const;

private:
    Widget FindWidget(const QString& id) const;

    QPointer<QObject> object;
};

}  // namespace velmor
