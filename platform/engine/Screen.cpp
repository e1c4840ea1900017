/*
 * Owns the native window and the scaled canvas in which scenes and overlays are drawn. Native
 * events pass through the window's filter first, which turns back presses over to the engine,
 * swallows blocked input and reports pauses and focus changes. Changes of the window's size flow
 * through `FitCanvas`, which rescales the canvas and resizes its layers. Layouts are compiled once
 * for each name, created under a container and, when discarded, parked under a hidden item.
 */
#include "platform/engine/Screen.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include "platform/core/AppWide.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Guarded.h"
#include "platform/ui/ControlAccessible.h"
#include "platform/ui/Picture.h"

extern void qml_register_types_Velmor_Native();

namespace velmor {
namespace {

/// Turns the desktop's keys, buttons and window states into the phone's.
class PhoneWindow : public QQuickWindow {
public:
    explicit PhoneWindow(Screen& screen) : screen(screen) {
        // Each `start` begins the interval anew, so a burst of resize events ends in a single
        // extra update, 16 ms after the last of them.
        wholeFrame.setSingleShot(true);
        wholeFrame.setInterval(Screen::FrameMilliseconds);
        QObject::connect(&wholeFrame, &QTimer::timeout, this, &QQuickWindow::update);
    }

    bool isInputEnabled = true;
    bool isMultiTouchEnabled = false;

protected:
    bool event(QEvent* event) override {
        if (IsBackKey(*event)) {
            // Repeats of a held key are swallowed too, so that holding it down goes back one step
            // and not several.
            if (!IsHeldKey(*event)) Engine::Instance().PressBackKey();
            return true;
        }
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
            case QEvent::TouchBegin:
            case QEvent::Wheel:
            case QEvent::KeyPress:
            case QEvent::InputMethod:
                // A press that follows a scene change within the frame would act on a screen that is already leaving.
                if (!isInputEnabled || Engine::Instance().IsSceneChangePending()) return true;
                break;
            case QEvent::TouchUpdate:
                if (!isMultiTouchEnabled && IsFurtherFinger(static_cast<QTouchEvent&>(*event))) return true;
                break;
            case QEvent::Show:
            case QEvent::Hide:
            case QEvent::WindowStateChange: FollowVisibility(event->type()); break;
            // The frame that Qt draws at once may still go to the surface of the old size, and a screen at rest
            // draws no other: one more frame, once the new size has reached the surface, shows the whole window.
            case QEvent::Resize:
            case QEvent::Expose:
            case QEvent::ScreenChangeInternal: wholeFrame.start(); break;
            case QEvent::FocusIn:
            case QEvent::FocusOut: Guarded([&] { screen.focusChanged(event->type() == QEvent::FocusIn); }); break;
            default: break;
        }
        return QQuickWindow::event(event);
    }

private:
    static bool IsBackKey(const QEvent& event) {
        if (event.type() == QEvent::MouseButtonPress)
            return static_cast<const QMouseEvent&>(event).button() == Qt::BackButton;
        if (event.type() != QEvent::KeyPress) return false;
        const int key = static_cast<const QKeyEvent&>(event).key();
        return key == Qt::Key_Escape || key == Qt::Key_Back;
    }

    // In a `TouchUpdate`, a newly pressed point means that another finger was already down. An
    // update that also lifts a finger is let through, so that the widget under that finger still
    // gets its release.
    static bool IsFurtherFinger(const QTouchEvent& event) { return event.isBeginEvent() && !event.isEndEvent(); }

    static bool IsHeldKey(const QEvent& event) {
        return event.type() == QEvent::KeyPress && static_cast<const QKeyEvent&>(event).isAutoRepeat();
    }

    void FollowVisibility(QEvent::Type change) {
        const bool isAway = change == QEvent::Hide || windowStates().testFlag(Qt::WindowMinimized);
        // Several events can report the same change. Hiding a window that is already minimized
        // finds `isPaused` set, so `paused` is raised once for each real change.
        if (std::exchange(isPaused, isAway) != isAway) Guarded([&] { screen.paused(isAway); });
    }

    Screen& screen;
    bool isPaused = false;
    QTimer wholeFrame;
};

}  // namespace

struct Screen::Parts {
    explicit Parts(Screen& screen) : window(screen) {}

    // The smaller ratio wins, so that the whole reference area fits, and the other direction
    // grows. A window of 375 × 812 gives the ratios 0.5 and about 0.61: the scale is 0.5 and the
    // canvas 750 × 1624 units. An empty window is passed over, as its scale of 0 would then be a
    // divisor.
    void FitCanvas() {
        if (window.width() <= 0 || window.height() <= 0) return;
        const double scale = std::min<double>(window.width() / ReferenceSize.x, window.height() / ReferenceSize.y);
        canvas.setScale(scale);
        canvas.setSize(QSizeF(window.size()) / scale);
        for (QQuickItem* layer : canvas.childItems()) layer->setSize(canvas.size());
        Picture::RedrawAll(canvas);
    }

    // The order of these members matters twice. They are destroyed from the last to the first, so
    // the items go before the window and the compiled layouts before their engine. The items are
    // also stacked in the order in which they are made, which puts the overlays above the scenes.
    QQmlEngine qml;
    std::map<QString, std::unique_ptr<QQmlComponent>> layouts;
    PhoneWindow window;
    QQuickItem canvas{window.contentItem()};
    QQuickItem sceneLayer{&canvas};
    std::array<QQuickItem, OverlayCount> overlays{QQuickItem(&canvas), QQuickItem(&canvas), QQuickItem(&canvas)};
    QQuickItem discarded{&canvas};
};

Screen& Screen::Instance() {
    return AppWide<Screen>();
}

Screen::Screen() {
    // A static initializer runs once in the process, here before the QML engine is made.
    [[maybe_unused]] static const bool registered =
        (qml_register_types_Velmor_Native(), ControlAccessible::Install(), true);

    parts = std::make_unique<Parts>(*this);
    // The module Velmor holds the singletons; the layouts beside each other in qrc:/qml/Velmor name each other freely.
    parts->qml.addImportPath("qrc:/imports");
    parts->window.setTitle("Velmor");
    parts->window.setColor(Qt::black);
    parts->window.resize(qRound(ReferenceSize.x), qRound(ReferenceSize.y));
    // An item scales about its centre by default, which would move the canvas away from the
    // window's corner at every scale but 1.
    parts->canvas.setTransformOrigin(QQuickItem::TopLeft);
    parts->discarded.setVisible(false);
    parts->FitCanvas();
    // The canvas is the context object, so the connections end with it and cannot call into a
    // canvas that is gone.
    for (const auto resized : {&QWindow::widthChanged, &QWindow::heightChanged})
        QObject::connect(&parts->window, resized, &parts->canvas, [this] { parts->FitCanvas(); });
}

Screen::~Screen() = default;

void Screen::Show(int width, int height) {
    parts->window.setMinimumSize({240, 400});
    parts->window.resize(width, height);
    parts->window.show();
    parts->FitCanvas();
}

int Screen::Width() const {
    // Qt gives window sizes in device-independent units: 375 units at a ratio of 2 are 750 pixels.
    return qRound(parts->window.width() * parts->window.devicePixelRatio());
}

int Screen::Height() const {
    return qRound(parts->window.height() * parts->window.devicePixelRatio());
}

Widget Screen::SceneLayer() const {
    return Widget::Wrap(nullptr, &parts->sceneLayer);
}

Widget Screen::Overlay(int index) const {
    return Widget::Wrap(nullptr, &parts->overlays.at(index));
}

void Screen::SetInputEnabled(bool enabled) {
    parts->window.isInputEnabled = enabled;
    if (enabled) return;
    // The filter stops new presses only, while moves and releases still pass. Without this, a
    // button held by the mouse at this moment could still finish its tap.
    if (QQuickItem* held = parts->window.mouseGrabberItem()) held->ungrabMouse();
}

bool Screen::IsInputEnabled() const {
    return parts->window.isInputEnabled;
}

void Screen::SetMultiTouchEnabled(bool enabled) {
    parts->window.isMultiTouchEnabled = enabled;
}

void Screen::ClearFocus() {
    parts->canvas.forceActiveFocus();
}

Bitmap Screen::Capture() const {
    return Bitmap(parts->window.grabWindow());
}

QQuickItem* Screen::CreateLayout(const QString& name, const Widget& container) {
    auto& layout = parts->layouts[name];
    // `resolved` puts a plain name under the app's own folder but leaves a whole address as it is.
    // A layout that failed to load stays in the map, so asking for it again logs the defect again.
    if (!layout)
        layout = std::make_unique<QQmlComponent>(&parts->qml, QUrl("qrc:/qml/Velmor/").resolved(name + ".qml"));

    QQuickItem* parent = container.Item() ? container.Item() : &parts->discarded;
    // Creation is split in two so that the item has its parent before `completeCreate`. The
    // completion handlers of the layout then find it in its place, with the container's size to go
    // by.
    auto* item = layout->isReady() ? qobject_cast<QQuickItem*>(layout->beginCreate(parts->qml.rootContext())) : nullptr;
    if (!item) {
        Log::Defect("Failed to load the layout {0}: {1}", name, layout->errorString().trimmed());
        item = new QQuickItem;
        item->setParentItem(parent);
        return item;
    }
    item->setObjectName(name);
    item->setParentItem(parent);
    layout->completeCreate();
    return item;
}

// The item is only hidden and moved, not deleted, so a handler of its own that is still running
// keeps a live object.
void Screen::Discard(QQuickItem* layout) {
    layout->setVisible(false);
    layout->setParentItem(&parts->discarded);
}

QQuickWindow& Screen::Window() const {
    return parts->window;
}

double Screen::PixelRatio() const {
    // A canvas scale of 0.5 on a display with a ratio of 2 gives one pixel for each unit.
    return parts->canvas.scale() * parts->window.devicePixelRatio();
}

}  // namespace velmor
