/*
 * Turns a textual path into an item of the running scene, and an item back into a path. A lookup
 * starts from the front layouts with the whole layers behind them, and each step narrows the roots
 * to the one item it found. Everything is read live from the item tree, so results hold only until
 * the scene changes.
 */
#include "tests/support/WidgetFinder.h"

#include <QQmlContext>
#include <QQmlEngine>

#include "framework/popup/PopupManager.h"
#include "platform/engine/Screen.h"

namespace velmor::WidgetFinder {
namespace {

QString IdOf(QQuickItem& item) {
    const QQmlContext* context = qmlContext(&item);
    return context ? context->nameForObject(&item) : QString();
}

bool Matches(QQuickItem& item, const QString& step) {
    if (step.startsWith('=')) return ShownText(item) == step.mid(1);
    return item.objectName() == step || IdOf(item) == step;
}

// Breadth first, so the match nearest a root wins. The first pass skips hidden items with all they
// contain, and covers every root before the second admits hidden ones: a visible match further
// back beats a hidden one in front. Text is matched only while visible.
QQuickItem* Search(const std::vector<QQuickItem*>& roots, const QString& step) {
    for (const bool visibleOnly : {true, false}) {
        for (QQuickItem* root : roots) {
            for (std::deque<QQuickItem*> queue{root}; !queue.empty(); queue.pop_front()) {
                QQuickItem* item = queue.front();
                if (visibleOnly && !item->isVisible()) continue;
                if (Matches(*item, step)) return item;
                for (QQuickItem* child : item->childItems()) queue.push_back(child);
            }
        }
        if (step.startsWith('=')) break;
    }
    return nullptr;
}

}  // namespace

std::vector<QQuickItem*> FrontLayouts() {
    std::vector<QQuickItem*> layouts;
    // A pop-up whose layout could not be built has no root; that defect is reported where it happens.
    for (const auto& popup : PopupManager::OpenedPopups())
        if (QQuickItem* root = popup->Root().Item()) layouts.push_back(root);
    std::ranges::reverse(layouts);

    const Screen& screen = Screen::Instance();
    for (int index = Screen::OverlayCount - 1; index >= 0; --index) {
        const auto children = screen.Overlay(index).Item()->childItems();
        // An overlay's later children come first, and a pop-up already listed is not repeated.
        std::copy_if(children.rbegin(), children.rend(), std::back_inserter(layouts), [&](QQuickItem* child) {
            return child->isVisible() && std::ranges::find(layouts, child) == layouts.end();
        });
    }
    if (const auto scenes = screen.SceneLayer().Item()->childItems(); !scenes.isEmpty())
        layouts.push_back(scenes.back());
    return layouts;
}

QQuickItem* Find(const QString& path) {
    std::vector<QQuickItem*> roots = FrontLayouts();
    const Screen& screen = Screen::Instance();
    // The whole layers come last, as a fallback for what the front layouts lack, such as a hidden
    // item or a scene underneath.
    roots.push_back(screen.SceneLayer().Item());
    for (int index = 0; index < Screen::OverlayCount; ++index) roots.push_back(screen.Overlay(index).Item());

    for (QString rest = path; !rest.isEmpty();) {
        // A text step takes all that remains, so the text may itself contain a slash. In
        // "rows/2/nameText" the steps are "rows", then its third visible row, as numbers count
        // from 0, then "nameText" inside that row.
        const QString step = rest.startsWith('=') ? rest : rest.section('/', 0, 0);
        rest = rest.mid(step.size() + 1);

        bool isNumber = false;
        const size_t index = step.toUInt(&isNumber);
        const auto rows = isNumber ? RowsOf(*roots.front()) : std::vector<QQuickItem*>();
        QQuickItem* found = !isNumber ? Search(roots, step) : index < rows.size() ? rows[index] : nullptr;
        if (!found) return nullptr;
        roots = {found};
    }
    return roots.front();
}

// Rows are the children of the item in the `items` property, or the list's own where there is
// none. A repeater is itself a child item and would shift the numbers, so it is left out.
std::vector<QQuickItem*> RowsOf(QQuickItem& list) {
    auto* items = qobject_cast<QQuickItem*>(list.property("items").value<QObject*>());
    std::vector<QQuickItem*> rows;
    for (QQuickItem* child : (items ? items : &list)->childItems())
        if (child->isVisible() && !child->inherits("QQuickRepeater")) rows.push_back(child);
    return rows;
}

std::vector<QQuickItem*> VisibleItems(QQuickItem& root) {
    if (!root.isVisible()) return {};
    std::vector<QQuickItem*> items{&root};
    for (QQuickItem* child : root.childItems()) std::ranges::copy(VisibleItems(*child), std::back_inserter(items));
    return items;
}

QString ShownText(const QQuickItem& item) {
    const bool showsText = item.inherits("QQuickText") || item.inherits("QQuickTextInput");
    return showsText ? item.property("text").toString() : QString();
}

QString Describe(QQuickItem& item) {
    QStringList steps;
    // Walks up to the root and skips ancestors with neither an object name nor an id.
    for (QQuickItem* each = &item; each; each = each->parentItem()) {
        const QString name = each->objectName().isEmpty() ? IdOf(*each) : each->objectName();
        if (!name.isEmpty()) steps.prepend(name);
    }
    return steps.join('/');
}

}  // namespace velmor::WidgetFinder
