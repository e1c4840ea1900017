/*
 * Examines the visible items of the front layouts and returns a line for each flaw found.
 * `FindFlaw` considers only tappable controls and items that show text, and stops at an item's
 * first flaw: its position, then the cut-off for a text, or the size and the accessible name for a
 * control. Items whose lines read alike are reported once.
 */
#include "tests/support/LayoutAudit.h"

#include <QAccessible>

#include "platform/core/Format.h"
#include "platform/engine/Screen.h"
#include "platform/ui/TappableBase.h"
#include "tests/support/WidgetFinder.h"

namespace velmor {
namespace {

constexpr double MinimumTouchSide = 87.5;

// A clipping ancestor excuses an item that sticks out, unless that ancestor is a Flickable.
bool IsClipped(const QQuickItem& item) {
    for (const QQuickItem* each = item.parentItem(); each; each = each->parentItem())
        if (each->clip() && !each->inherits("QQuickFlickable")) return true;
    return false;
}

/// Names and other data may be elided; the app's own captions must fit.
bool IsCaption(const QQuickItem& label) {
    // An item without a `key` property yields an empty string here, and so counts as data.
    const QQuickItem* parent = label.parentItem();
    return !label.property("key").toString().isEmpty() ||
           (qobject_cast<const TappableBase*>(parent) && !parent->property("key").toString().isEmpty());
}

QString FindFlaw(QQuickItem& item) {
    const bool isControl = qobject_cast<const TappableBase*>(&item);
    if (!isControl && WidgetFinder::ShownText(item).isEmpty()) return {};

    const QRectF area = item.mapRectToScene(item.boundingRect());
    // Only the sides are checked, with one unit of slack: in a window 1080 wide, a right edge at
    // 1081 passes and 1081.5 does not.
    if (!IsClipped(item) && (area.left() < -1 || area.right() > item.window()->width() + 1))
        return "reaches beyond the window";
    if (!isControl) return item.property("truncated").toBool() && IsCaption(item) ? "is cut off" : "";

    // The shorter side decides, so a control of 200 x 80 is reported.
    if (std::min(item.width(), item.height()) < MinimumTouchSide)
        return Format("is only {0} x {1}", item.width(), item.height());
    const QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&item);
    return accessible && !accessible->text(QAccessible::Name).isEmpty() ? "" : "has no accessible name";
}

}  // namespace

QStringList AuditLayouts() {
    QStringList flaws;
    for (QQuickItem* layout : WidgetFinder::FrontLayouts()) {
        for (QQuickItem* item : WidgetFinder::VisibleItems(*layout)) {
            if (const QString flaw = FindFlaw(*item); !flaw.isEmpty())
                flaws << Format("{0} \"{1}\" {2}", WidgetFinder::Describe(*item), item->property("text").toString(),
                                flaw);
        }
    }
    flaws.removeDuplicates();
    return flaws;
}

}  // namespace velmor
