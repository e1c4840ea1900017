/*
 * Places child items in a row in two stages. Changes to a child's size, visibility or fill mark,
 * to the spacing or to the strip's own size request a polish, and updatePolish then sets the
 * geometry of the visible children in one pass. Changes that can alter the height go through
 * Resize first, which sets the implicit height without waiting for that polish.
 */
#include "platform/ui/Strip.h"

#include <cmath>

#include <QScopedValueRollback>

namespace velmor {

StripAttached::StripAttached(QObject* child) : QObject(child) {
    connect(this, &StripAttached::fillChanged, this, [this] {
        // The parent item is looked up when the signal comes, so a child that has moved acts on
        // the strip it is in now.
        const auto* item = qobject_cast<QQuickItem*>(parent());
        if (auto* strip = item ? qobject_cast<Strip*>(item->parentItem()) : nullptr) strip->Invalidate();
    });
}

Strip::Strip(QQuickItem* parent) : QQuickItem(parent) {
    connect(this, &Strip::spacingChanged, this, &Strip::Invalidate);
}

Strip::~Strip() {
    // The base's destructor lets go of the children, which then report a change of visibility.
    for (QQuickItem* child : childItems()) child->disconnect(this);
}

StripAttached* Strip::qmlAttachedProperties(QObject* child) {
    return new StripAttached(child);
}

StripAttached* Strip::AttachedTo(const QQuickItem& child) {
    // The false keeps this from creating the object for a child that set nothing.
    return static_cast<StripAttached*>(qmlAttachedPropertiesObject<Strip>(&child, false));
}

bool Strip::Fills(const QQuickItem& child) {
    const auto* attached = AttachedTo(child);
    return attached && attached->Fills();
}

void Strip::Invalidate() {
    // Sizing a child in updatePolish can change its implicit size and lead back here; without
    // isPlacing that would ask for another polish.
    if (!isPlacing && isComponentComplete()) polish();
}

void Strip::Resize() {
    qreal tallest = 0;
    for (const QQuickItem* child : childItems())
        if (child->isVisible()) tallest = std::max(tallest, std::ceil(child->implicitHeight()));
    if (tallest != implicitHeight()) setImplicitHeight(tallest);
    Invalidate();
}

void Strip::componentComplete() {
    QQuickItem::componentComplete();
    Resize();
}

void Strip::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size()) Invalidate();
}

void Strip::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemChildAddedChange) {
        connect(data.item, &QQuickItem::implicitWidthChanged, this, &Strip::Invalidate);
        connect(data.item, &QQuickItem::implicitHeightChanged, this, &Strip::Resize);
        connect(data.item, &QQuickItem::visibleChanged, this, &Strip::Resize);
    }
    // A child may live on elsewhere, and must no longer resize this strip.
    if (change == ItemChildRemovedChange) data.item->disconnect(this);
    if (change == ItemChildAddedChange || change == ItemChildRemovedChange) Resize();
}

void Strip::updatePolish() {
    const QScopedValueRollback placing(isPlacing, true);

    // Sizes are whole pixels, a child's own rounded up, so that every edge falls on a pixel.
    QList<QQuickItem*> shown;
    qreal fixedWidth = 0;
    int fillers = 0;
    for (QQuickItem* child : childItems()) {
        if (!child->isVisible()) continue;
        shown.push_back(child);
        if (Fills(*child))
            ++fillers;
        else
            fixedWidth += std::ceil(child->implicitWidth());
    }
    if (shown.isEmpty()) return;

    // At width 300 and spacing 10, three children leave 280; one fixed at 79.4 counts as 80, so
    // two fillers get 100 each.
    const qreal room = width() - spacing * static_cast<qreal>(shown.size() - 1);
    const qreal fillWidth = fillers > 0 ? std::max<qreal>(0, qRound((room - fixedWidth) / fillers)) : 0;
    qreal left = 0;
    for (QQuickItem* child : shown) {
        const qreal childWidth = Fills(*child) ? fillWidth : std::ceil(child->implicitWidth());
        const qreal childHeight = std::min(std::ceil(child->implicitHeight()), height());
        child->setSize({childWidth, childHeight});
        // left itself stays unrounded, so the rounding of one position does not shift the next.
        child->setPosition(QPointF(qRound(left), qRound((height() - childHeight) / 2)));
        left += childWidth + spacing;
    }
}

}  // namespace velmor
