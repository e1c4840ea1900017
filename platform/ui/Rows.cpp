#include "platform/ui/Rows.h"

#include <QScopedValueRollback>

namespace velmor {

Rows::Rows(QQuickItem* parent) : QQuickItem(parent) {
    connect(this, &Rows::metricsChanged, this, &Rows::Invalidate);
    connect(this, &Rows::viewChanged, this, &Rows::TellWhatIsInView);
}

void Rows::TellWhatIsInView() {
    if (view.isNull()) return;
    for (QQuickItem* child : childItems()) {
        if (auto* attached = static_cast<RowsAttached*>(qmlAttachedPropertiesObject<Rows>(child, false)))
            attached->SetInView(child->y() < view.bottom() && child->y() + child->height() > view.top());
    }
}

Rows::~Rows() {
    // The base's destructor lets go of the children, which then report a change of visibility.
    for (QQuickItem* child : childItems()) child->disconnect(this);
}

void Rows::Invalidate() {
    if (!isPlacing) polish();
}

void Rows::componentComplete() {
    QQuickItem::componentComplete();
    Invalidate();
}

void Rows::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (now.width() == before.width()) return;
    // The children get their width at once, so that a layout still being made lays its texts out at that width only.
    const qreal cellWidth = CellWidth();
    for (QQuickItem* child : childItems())
        if (!child->inherits("QQuickRepeater")) child->setWidth(cellWidth);
    Invalidate();
}

void Rows::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemChildAddedChange) {
        connect(data.item, &QQuickItem::heightChanged, this, &Rows::Invalidate);
        connect(data.item, &QQuickItem::visibleChanged, this, &Rows::Invalidate);
        // A row made into a laid-out list has its width before it completes, so that its texts are laid out once.
        if (width() > 0) data.item->setWidth(CellWidth());
    }
    if (change == ItemChildRemovedChange) data.item->disconnect(this);
    if (change == ItemChildAddedChange || change == ItemChildRemovedChange || change == ItemVisibleHasChanged)
        Invalidate();
}

qreal Rows::CellWidth() const {
    const int count = std::max(columns, 1);
    return std::max<qreal>(0, (width() - 2 * padding - (count - 1) * spacing) / count);
}

void Rows::updatePolish() {
    if (!isVisible()) return;
    const QScopedValueRollback placing(isPlacing, true);

    const int count = std::max(columns, 1);
    const qreal cellWidth = CellWidth();
    qreal top = topPadding < 0 ? padding : topPadding;
    qreal bottom = top;
    int placed = 0;
    for (QQuickItem* child : childItems()) {
        if (!child->isVisible() || child->inherits("QQuickRepeater")) continue;
        const int column = placed % count;
        if (placed++ > 0 && column == 0) top = bottom + spacing;
        child->setWidth(cellWidth);
        child->ensurePolished();
        child->setPosition({padding + column * (cellWidth + spacing), top});
        bottom = std::max(bottom, top + child->height());
    }
    setImplicitHeight(bottom + padding);
    TellWhatIsInView();
}

}  // namespace velmor
