#pragma once

#include <vector>

#include <QString>

class QQuickItem;

/// Finds widgets as a test names them. A path is steps separated by "/", each looked for anywhere inside the previous
/// one: a QML id, the name of a scene or template, the number of a visible row, or a visible text after "=".
///
///     "albumButton"    "rows/2/nameText"    "TextPopup/rightButton"    "tabs/1"    "rows/=Tokyo"
///
/// The first step prefers what is visible, and then what is in front: open pop-ups, the overlays, the topmost scene.
namespace velmor::WidgetFinder {

/// Null when there is none.
QQuickItem* Find(const QString& path);

/// The visible children of a list or group.
std::vector<QQuickItem*> RowsOf(QQuickItem& list);
/// `root` and everything visible inside it, in the order of the layout.
std::vector<QQuickItem*> VisibleItems(QQuickItem& root);
/// The open pop-ups, the overlays and the active scene, the frontmost first.
std::vector<QQuickItem*> FrontLayouts();

/// What a label or text field shows; empty for any other item.
QString ShownText(const QQuickItem& item);
/// A path that names the item, for messages.
QString Describe(QQuickItem& item);

}  // namespace velmor::WidgetFinder
