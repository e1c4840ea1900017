/*
 * Implements the weak handle through which the app reads and changes QML items. Most methods look
 * the item up afresh and return early or give an empty value when it is gone. Geometry is
 * translated between Qt's upper left corner with y downwards and a centre-based system with y
 * upwards, after pending layout work has been finished. Properties and signals are reached by
 * name, and a name that the layout lacks is logged as a defect.
 */
#include "platform/engine/Widget.h"

#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QQuickWindow>

#include "platform/engine/Engine.h"
#include "platform/engine/Guarded.h"
#include "platform/engine/Screen.h"
#include "platform/ui/Picture.h"
#include "platform/ui/SignalRelay.h"

namespace velmor {
namespace {

/// Sizes flow outwards and then places flow inwards, so an item is polished both after and before its children.
void Polish(QQuickItem& item) {
    if (!item.isVisible()) return;
    item.ensurePolished();
    for (QQuickItem* child : item.childItems()) Polish(*child);
    item.ensurePolished();
}

// The item is held weakly because a task starts only when it is run or awaited, and the item may
// be gone by then.
Task<Bitmap> Grab(QPointer<QQuickItem> item, QSize size) {
    if (!item || !item->isVisible() || !item->window()) co_return Bitmap();

    const auto grab = item->grabToImage(size);
    if (!grab) co_return Bitmap();
    // The grab is served by the next drawing, which a covered or idle window would never get round to.
    Picture::SetPixelRatio(*item, size.width() / item->width());
    item->window()->grabWindow();
    Picture::SetPixelRatio(*item, 0);
    // The result is delivered through the event loop, not by the call above. After this wait only
    // `grab` is used, since the item may have been destroyed meanwhile.
    co_await NextFrame();
    QImage image = grab->image();
    if (!image.isNull() && image.size() != size)
        image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    co_return Bitmap(std::move(image));
}

}  // namespace

Widget Widget::Wrap(Component* owner, QObject* item) {
    Widget widget;
    widget.owner = owner;
    widget.object = item;
    return widget;
}

Widget Widget::FindWidget(const QString& id) const {
    QObject* found = FindById(object, id);
    // Only a live layout without the id is a defect. Searching from a dead handle quietly gives
    // another dead handle.
    if (object && !found) Log::Defect("The layout {0} has no id \"{1}\"", object->metaObject()->className(), id);
    return Wrap(owner, found);
}

QQuickItem* Widget::Item() const {
    return qobject_cast<QQuickItem*>(object.data());
}

void Widget::SetActive(bool active) const {
    if (QQuickItem* item = Item()) item->setVisible(active);
    Engine::Instance().FollowVisibilityChanges();
}

bool Widget::IsActive() const {
    return Item() && Item()->isVisible();
}

Vector2 Widget::Size() const {
    QQuickItem* item = Item();
    if (!item) return {};

    std::vector<QQuickItem*> ancestors;
    for (QQuickItem* each = item; each; each = each->parentItem()) ancestors.push_back(each);
    // Outermost first, because polishing a parent may resize the items inside it. In the other
    // order the size read below could already be out of date.
    for (auto each = ancestors.rbegin(); each != ancestors.rend(); ++each) (*each)->ensurePolished();
    return {static_cast<float>(item->width()), static_cast<float>(item->height())};
}

void Widget::SetSize(Vector2 size) const {
    // Qt resizes from the upper left corner, so the centre is noted first and restored afterwards.
    // In a parent 100 wide, an item at x 10 and 20 wide has its centre at -30; widened to 40 it
    // moves to x 0, and the centre stays.
    const Vector2 centre = Position();
    if (QQuickItem* item = Item()) item->setSize({size.x, size.y});
    SetPosition(centre);
}

Vector2 Widget::Position() const {
    const QQuickItem* item = Item();
    if (!item) return {};
    // Read before the item's own place, since asking for the parent's size polishes the ancestors,
    // which may move the item. For the y axis, an item 50 high at the top of a parent 200 high
    // gives (200 - 50) / 2 - 0 = 75, upwards.
    const Vector2 area = Parent().Size();
    return {static_cast<float>(item->x() + (item->width() - area.x) / 2),
            static_cast<float>((area.y - item->height()) / 2 - item->y())};
}

void Widget::SetPosition(Vector2 position) const {
    QQuickItem* item = Item();
    if (!item) return;
    const Vector2 area = Parent().Size();
    item->setPosition({(area.x - item->width()) / 2 + position.x, (area.y - item->height()) / 2 - position.y});
}

PixelRect Widget::ScreenRect() const {
    if (!Item()) return {};
    const Vector2 size = Size();
    const QRectF area = Item()->mapRectToScene({0, 0, size.x, size.y});
    const auto pixel = [ratio = Screen::Instance().Window().devicePixelRatio()](double value) {
        return static_cast<int>(std::nearbyint(value * ratio));
    };
    // The edges are rounded, not the sizes, so that neighbours share an edge without a gap or
    // overlap. At a ratio of 1.5, widgets from 0 to 3 and from 3 to 6 become 0 to 4 and 4 to 9.
    return {pixel(area.left()), pixel(area.top()), pixel(area.right()) - pixel(area.left()),
            pixel(area.bottom()) - pixel(area.top())};
}

int Widget::SiblingIndex() const {
    const QQuickItem* parent = Parent().Item();
    return parent ? static_cast<int>(parent->childItems().indexOf(Item())) : 0;
}

void Widget::SetSiblingIndex(int index) const {
    QQuickItem* parent = Parent().Item();
    if (!parent) return;

    auto others = parent->childItems();
    // The index counts places among the other siblings, so the item itself is taken out first.
    // Moving A of A, B, C to 1 puts it before C and gives B, A, C. A negative index means first,
    // and one past the end means last.
    others.removeOne(Item());
    if (others.isEmpty()) return;
    if (index >= others.size())
        Item()->stackAfter(others.back());
    else
        Item()->stackBefore(others[std::max(index, 0)]);
    // Schedules the parent's layout work, so that a column or row places its children in the new
    // order.
    parent->polish();
}

void Widget::BringToFront() const {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

Widget Widget::Parent() const {
    return Wrap(owner, Item() ? Item()->parentItem() : nullptr);
}

void Widget::SetParent(const Widget& parent) const {
    // Changes the visual parent only, not the `QObject` parent that owns the item. An empty handle
    // takes the item out of the scene.
    if (Item()) Item()->setParentItem(parent.Item());
}

std::vector<Widget> Widget::Children() const {
    std::vector<Widget> children;
    if (!Item()) return children;
    for (QQuickItem* child : Item()->childItems()) children.push_back(Wrap(owner, child));
    return children;
}

void Widget::SetInputBlocked(bool blocked) const {
    if (!Item()) return;
    // Found by the object name that `CreateLayout` gives it, so blocking twice reuses one shield.
    auto* shield = Item()->findChild<QQuickItem*>("InputBlocker", Qt::FindDirectChildrenOnly);
    if (!shield && blocked) {
        shield = Screen::Instance().CreateLayout("InputBlocker", *this);
        // `CreateLayout` sets only the visual parent. `findChild` searches `QObject` children, so
        // without this line the next call would not find the shield, and the item would not own
        // it.
        shield->setParent(Item());
        shield->setZ(std::numeric_limits<int>::max());
    }
    if (shield) shield->setVisible(blocked);
}

void Widget::Set(const char* property, const QVariant& value) const {
    // Written through QML, so that the value replaces the layout's own binding.
    if (object && !QQmlProperty::write(object, QString::fromLatin1(property), value))
        Log::Defect("Cannot set the property \"{0}\" of {1}", property, object->metaObject()->className());
}

QVariant Widget::Get(const char* property) const {
    if (!object) return {};
    QVariant value = QQmlProperty::read(object, QString::fromLatin1(property));
    if (!value.isValid()) Log::Defect("{1} has no property \"{0}\"", property, object->metaObject()->className());
    return value;
}

bool Widget::HasProperty(const char* property) const {
    return object && QQmlProperty(object, QString::fromLatin1(property)).isValid();
}

void Widget::On(const char* signal, Callback<> handler) const {
    if (object && !SignalRelay::Connect(*object, signal, [handler] { Guarded(handler); }))
        Log::Defect("{1} has no signal \"{0}\"", signal, object->metaObject()->className());
}

void Widget::OnTap(const char* signal, Callback<> handler) const {
    const auto tap = [handler] {
        Screen::Instance().tapped();
        handler();
    };
    On(signal, Callback<>::Unowned(tap));
}

Widget Widget::Content() const {
    // Read directly and not through `Get`, which would log a defect for each layout that has no
    // `items`.
    auto* items = object ? object->property("items").value<QObject*>() : nullptr;
    return items ? Wrap(owner, items) : *this;
}

void Widget::SetColorProperty(const char* property, Color color) const {
    Set(property, color.ToQt());
}

Color Widget::ColorProperty(const char* property) const {
    return Color::FromQt(Get(property).value<QColor>());
}

void Widget::Invoke(const char* method) const {
    if (object) QMetaObject::invokeMethod(object, method);
}

void Widget::LayOut() const {
    if (!Item()) return;
    // Wrapped text learns its height only after its width, which takes a second round.
    for (int round = 0; round < 2; ++round) {
        // Called for its effect, not its result: it polishes the ancestors, which may decide how
        // much room the widget has.
        Size();
        Polish(*Item());
    }
}

Task<Bitmap> Widget::Capture(int width, int height) const {
    return Grab(Item(), {width, height});
}

}  // namespace velmor
