#include "tests/support/WayOn.h"

#include <ranges>

#include <QQuickItem>
#include <QQuickWindow>

#include "framework/popup/TextPopup.h"
#include "framework/text/Localize.h"
#include "platform/engine/Application.h"
#include "platform/engine/Screen.h"
#include "platform/ui/TappableBase.h"
#include "tests/support/WidgetFinder.h"

namespace velmor {
namespace {

/// Outlasts a download whose every attempt times out.
constexpr double PatienceSeconds = 300;
/// The history has no limit, and the monkey makes it long.
constexpr int MaxMoves = 200;

bool CanAct(const Driver& app) {
    if (!Screen::Instance().IsInputEnabled()) return false;
    const auto popups = PopupManager::OpenedPopups();
    const auto isAboveTheCover = [](const auto& popup) { return popup->SceneName().isEmpty(); };
    return !app.IsCovered() || std::ranges::any_of(popups, isAboveTheCover);
}

/// What a press at `point` reaches first, as the window delivers it: the frontmost visible and enabled item under
/// the point that takes the mouse.
QQuickItem* Receiver(QQuickItem& item, QPointF point) {
    if (!item.isVisible() || !item.isEnabled()) return nullptr;
    // Children stack by their z, then in their order.
    const auto children = item.childItems();
    std::vector<std::pair<qreal, qsizetype>> stacking;
    for (qsizetype index = 0; index < children.size(); ++index) stacking.emplace_back(children[index]->z(), index);
    std::ranges::sort(stacking);
    for (const auto& [z, index] : stacking | std::views::reverse)
        if (QQuickItem* receiver = Receiver(*children[index], point)) return receiver;
    const bool takesMouse = item.acceptedMouseButtons() != Qt::NoButton && item.contains(item.mapFromScene(point));
    return takesMouse ? &item : nullptr;
}

/// Whatever a page shows over its own pop-up, such as a picture over the whole screen, takes the taps meant for it.
bool IsCovered(QQuickItem& control) {
    const QPointF centre = control.mapToScene({control.width() / 2, control.height() / 2});
    const QQuickItem* receiver = Receiver(*control.window()->contentItem(), centre);
    return receiver != &control && !control.isAncestorOf(receiver);
}

/// Leaves by the most harmless control, but neither quits nor wanders off to the official site. Each set of controls
/// counts its own attempts, so that a control which covers the pop-up and one that uncovers it cannot take turns.
void AnswerPopup(Driver& app, std::map<QString, int>& visits) {
    auto controls = ReachableControls();
    std::erase_if(controls, [](QQuickItem* control) {
        const QString caption = control->property("text").toString();
        return caption == Localize("app_exit") || caption == Localize("official_site") || IsCovered(*control);
    });
    if (controls.empty()) return app.Back();

    const QStringList preferred{"closeButton", "leftButton", "centerButton", "rightButton"};
    const auto rank = [&](QQuickItem* control) {
        return static_cast<size_t>(preferred.indexOf(WidgetFinder::Describe(*control).section('/', -1)));
    };
    std::ranges::sort(controls, {}, rank);
    QStringList names;
    for (QQuickItem* control : controls) names << WidgetFinder::Describe(*control);
    const int attempt = visits[names.join('|') + app.Texts().join('|')]++;
    app.TapNow(*controls[attempt % controls.size()]);
    app.Settle();
}

}  // namespace

bool IsUpdateForced(const Driver& app) {
    return !app.Message().isEmpty() && app.IsVisible("TextPopup/centerButton") &&
           app.Text("TextPopup/centerButton") == Localize("goto_app_store");
}

std::vector<QQuickItem*> ReachableControls() {
    std::vector<QQuickItem*> controls;
    for (QQuickItem* layout : WidgetFinder::FrontLayouts()) {
        for (QQuickItem* item : WidgetFinder::VisibleItems(*layout)) {
            // Whatever blocks input hides the controls that lie before it.
            if (item->inherits("QQuickMouseArea") && item->size() == layout->size()) controls.clear();
            const bool isControl = qobject_cast<TappableBase*>(item) || item->inherits("QQuickTextInput");
            if (isControl && item->isEnabled()) controls.push_back(item);
        }
        if (!controls.empty() || PopupManager::ExistOpenedPopup()) break;
    }
    return controls;
}

std::optional<QString> FindDeadEnd(Driver& app) {
    std::map<QString, int> visits;
    for (int move = 0; move < MaxMoves && !Application::IsQuitting(); ++move) {
        if (!app.StepUntil([&] { return CanAct(app); }, PatienceSeconds))
            return Format("{0} stays covered", app.Scene());
        app.Settle();
        if (IsUpdateForced(app)) return {};
        if (!CanAct(app)) continue;

        const int attempt = visits[app.Scene() + app.Texts().join('|')]++;
        if (PopupManager::ExistOpenedPopup()) {
            AnswerPopup(app, visits);
        } else if (app.Scene() == "Top" || app.Scene() == "Start") {
            return {};
        } else if (const auto controls = ReachableControls(); attempt % 3 == 2 && !controls.empty()) {
            app.TapNow(*controls[attempt / 3 % controls.size()]);
            app.Settle();
        } else {
            app.Back();
            if (attempt > 0) app.Wait(attempt);
        }
    }
    if (Application::IsQuitting()) return {};
    return Format("nothing leads on from {0}: {1}", app.Scene(), app.Texts().join(" | ").left(300));
}

}  // namespace velmor
