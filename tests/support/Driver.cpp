/*
 * Operates the app through its window: a path is resolved to an item, the item to a point in the
 * window, and the point receives mouse or key events. Most actions end in Settle, which steps
 * frames until the app falls quiet, while the variants ending in Now return right after the input.
 * Because frames are normally not drawn, layouts are brought up to date explicitly before a
 * position is taken or a picture captured. The window is prepared once at construction and again
 * after every restart.
 */
#include "tests/support/Driver.h"

#include <QTest>

#include "app/App.h"
#include "framework/overlay/FadeController.h"
#include "framework/overlay/LoadingView.h"
#include "framework/popup/TextPopup.h"
#include "platform/device/Files.h"
#include "platform/engine/Screen.h"
#include "platform/engine/widgets/Image.h"
#include "screens/shell/VelmorSceneLoader.h"
#include "tests/support/LayoutAudit.h"
#include "tests/support/SettledPlayer.h"
#include "tests/support/WidgetFinder.h"

namespace velmor {
namespace {

/// Longer than a pop-up's fade and the short waits of the screens.
constexpr int QuietFrames = 24;
// Bounds Settle, so that a screen which never falls quiet cannot hang a test.
constexpr int MaxSettleFrames = 1200;
constexpr int FrameMilliseconds = 16;
constexpr double TopPageSeconds = 10;

/// Drawing every frame would take most of a test's time.
class FrameSkipper : public QObject {
    // Returning true swallows the event that makes the window render; all other events pass.
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::UpdateRequest; }
};

QQuickWindow* Window() {
    return &Screen::Instance().Window();
}

void LayOutEverything() {
    Screen::Instance().SceneLayer().Parent().LayOut();
}

// The share runs from 0 to 1 on each axis: {0.5, 0.5} on an item of 200 by 80 is its point (100,
// 40), which is then mapped to the window.
QPointF PointIn(const QQuickItem& item, QPointF share) {
    return item.mapToScene({share.x() * item.width(), share.y() * item.height()});
}

void ScrollIntoView(QQuickItem& item) {
    // Lists may be nested, so every scrolling ancestor gets its turn. The item is mapped afresh
    // for each, after the inner ones have moved. Only vertical scrolling is handled.
    for (QQuickItem* list = item.parentItem(); list; list = list->parentItem()) {
        if (!list->inherits("QQuickFlickable")) continue;
        const QRectF area = item.mapRectToItem(list, item.boundingRect());
        const double end = list->property("contentHeight").toDouble() - list->height();
        // A list that has nothing to scroll, or already shows the whole item, stays where it is.
        if (end <= 0 || (area.top() >= 0 && area.bottom() <= list->height())) continue;
        // The area is relative to the visible part, so the current offset is added. With an offset
        // of 100, a list 400 high and the item's centre at 700, this gives 600; content 900 high
        // then limits it to 500.
        const double centred = list->property("contentY").toDouble() + area.center().y() - list->height() / 2;
        list->setProperty("contentY", std::clamp(centred, 0.0, end));
    }
}

}  // namespace

Driver::Driver(Language language, QSize windowSize)
    : Rig(language), windowSize(windowSize), frameSkipper(std::make_unique<FrameSkipper>()) {
    // The capture copies the handler set so far before the assignment replaces it. That one must
    // run first, as Prepare builds on the restarted state.
    onRestart = [this, earlier = onRestart] {
        earlier();
        Prepare();
    };
    Prepare();
}

Driver::~Driver() = default;

void Driver::Prepare() {
    App::Assemble();
    // Applies the stored choice again, so that a restart keeps the drawing mode a test asked for.
    DrawFrames(drawsFrames);
    Screen::Instance().Show(windowSize.width(), windowSize.height());
    // Key events and typed text need an active window with a focus object; the pending window
    // events are handled before anything is sent.
    Window()->requestActivate();
    QCoreApplication::processEvents();
}

void Driver::AnnounceInput() const {
    if (beforeInput) beforeInput();
}

void Driver::Launch() {
    AnnounceInput();
    App::Start();
    Settle();
}

void Driver::SignIn(Preset preset) {
    BecomeSettledPlayer(*this, preset);
    isSignedIn = true;
}

void Driver::Open(const QString& scene) {
    if (!isSignedIn) SignIn();
    // Nearly every walk begins on the top page; its requests count where a walk comes back to it.
    if (scene != "Top") AnnounceInput();
    // With the top page as its history, a scene behaves as if the player had come from there. The
    // top page itself starts with none.
    SceneController::SetSceneHistory(scene == "Top" ? QStringList() : QStringList("Top"));
    if (!Engine::Instance().LoadScene(scene)) throw std::runtime_error("There is no scene " + scene.toStdString());
    Settle();
}

QQuickItem& Driver::Reach(const QString& path) {
    LayOutEverything();
    QQuickItem& item = *Find(path).Item();
    // A click on a hidden item would land on whatever lies at that place, so this fails with a
    // message instead.
    if (!item.isVisible()) throw std::runtime_error(Format("{0} is hidden on {1}", path, Scene()).toStdString());
    ScrollIntoView(item);
    return item;
}

void Driver::Click(QPointF point) {
    AnnounceInput();
    QTest::mouseClick(Window(), Qt::LeftButton, {}, point.toPoint());
}

// Needs at least one point. Each stretch is divided evenly: from 0 to 100 in 10 frames the pointer
// visits 10, 20 and so on to 100. A frame is stepped after each move, so the app sees every
// position separately.
void Driver::Stroke(const std::vector<QPointF>& points, int framesPerStroke) {
    AnnounceInput();
    QTest::mousePress(Window(), Qt::LeftButton, {}, points.front().toPoint());
    for (size_t next = 1; next < points.size(); ++next) {
        for (int frame = 1; frame <= framesPerStroke; ++frame) {
            const QPointF point = points[next - 1] + (points[next] - points[next - 1]) * frame / framesPerStroke;
            QTest::mouseMove(Window(), point.toPoint(), FrameMilliseconds);
            Step();
        }
    }
    QTest::mouseRelease(Window(), Qt::LeftButton, {}, points.back().toPoint(), FrameMilliseconds);
}

void Driver::TypeText(const QString& text) {
    QInputMethodEvent typing;
    // A committed text can hold characters that have no key, such as Japanese names.
    typing.setCommitString(text);
    QObject* field = Window()->focusObject();
    // The event goes straight to the field and bypasses the window, so the input lock has to be
    // checked here.
    if (field && Screen::Instance().IsInputEnabled()) QCoreApplication::sendEvent(field, &typing);
}

void Driver::TapNow(const QString& path) {
    Click(PointIn(Reach(path), {0.5, 0.5}));
}

// Unlike the overload that takes a path, this does not check that the item is visible.
QPointF Driver::TapNow(QQuickItem& item) {
    LayOutEverything();
    ScrollIntoView(item);
    const QPointF centre = PointIn(item, {0.5, 0.5});
    Click(centre);
    return centre;
}

// Running out of time in the wait below is no error: the tap is sent all the same, so a test can
// also tap a button that stays locked.
void Driver::Tap(const QString& path) {
    // The top page unlocks its timeline, and learns of the nearest store, some time after it has settled.
    if (Scene() == "Top" && (path == "timelineButton" || path.startsWith("checkInButton")))
        (void)StepUntil([&] { return IsVisible(path) && IsEnabled(path); }, TopPageSeconds);
    TapNow(path);
    Settle();
}

void Driver::Type(const QString& path, const QString& text) {
    TapNow(path);
    // Selecting everything and deleting it clears the old text, since a commit would only insert
    // the new one.
    QTest::keyClick(Window(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(Window(), Qt::Key_Delete);
    TypeText(text);
    QTest::keyClick(Window(), Qt::Key_Return);
    Settle();
}

void Driver::Drag(const QString& path, const std::vector<QPointF>& points, int framesPerStroke) {
    const QQuickItem& item = Reach(path);
    std::vector<QPointF> inWindow;
    // All points are fixed before the press, because the item may move under the drag.
    for (const QPointF share : points) inWindow.push_back(PointIn(item, share));
    Stroke(inWindow, framesPerStroke);
    Settle();
}

void Driver::Wheel(const QString& path, int notches) {
    const QPointF point = PointIn(Reach(path), {0.5, 0.5});
    // A notch is 120 units of angle, so two notches send 240. A wheel turn does not run
    // `beforeInput`.
    QWheelEvent turn(point, Window()->mapToGlobal(point), {}, {0, notches * QWheelEvent::DefaultDeltasPerStep},
                     Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(Window(), &turn);
    Settle();
}

void Driver::BackNow() {
    AnnounceInput();
    QTest::keyClick(Window(), Qt::Key_Escape);
}

void Driver::Back() {
    BackNow();
    Settle();
}

void Driver::Confirm() {
    const auto popups = PopupManager::OpenedPopups();
    // A fault on the wire may leave a pop-up without those buttons in front.
    auto* dialog = popups.empty() ? nullptr : dynamic_cast<InteractivePopup*>(popups.back().Get());
    // Without an interactive pop-up in front this is false, and Confirm falls back on the right
    // button.
    const bool hasOneButton = dialog && dialog->Root().Find("centerButton").IsActive();
    Tap(hasOneButton ? "centerButton" : "rightButton");
}

void Driver::Decline() {
    Tap("leftButton");
}

void Driver::Settle() {
    // The components are counted because a long list is built over many frames.
    const auto activity = [this] {
        return std::tuple(LogLines().size(), server.Count(), Engine::Instance().LoadedScenes(),
                          PopupManager::OpenedPopups().size(), Engine::Instance().FindAll<Component>().size());
    };
    // Only an unbroken run of 24 quiet frames ends the wait; any change starts the count again.
    // Reaching the frame limit returns without an error.
    for (int frame = 0, quiet = 0; quiet < QuietFrames && frame < MaxSettleFrames; ++frame) {
        const auto before = activity();
        Step();
        // A transition counts as activity even while none of the counted numbers change.
        quiet = activity() == before && !SceneController::IsTransitionProcessing() ? quiet + 1 : 0;
    }
}

void Driver::WaitForScene(const QString& scene) {
    if (!StepUntil([&] { return Scene() == scene; }))
        throw std::runtime_error(Format("{0} did not open; the app is on {1}", scene, Scene()).toStdString());
    Settle();
}

QString Driver::Scene() const {
    return Engine::Instance().ActiveSceneName();
}

Widget Driver::Find(const QString& path) const {
    QQuickItem* item = WidgetFinder::Find(path);
    if (item) return Widget::Wrap(nullptr, item);
    // The message lists up to 600 characters of what is on screen. Texts does not come back here
    // when called without a path, so this cannot recurse.
    throw std::runtime_error(
        Format("There is no {0} on {1}, which shows: {2}", path, Scene(), Texts().join(" | ").left(600)).toStdString());
}

QString Driver::Text(const QString& path) const {
    return Find(path).Get("text").toString();
}

QStringList Driver::Texts(const QString& path) const {
    QStringList texts;
    for (QQuickItem* root : path.isEmpty() ? WidgetFinder::FrontLayouts() : std::vector{Find(path).Item()})
        for (const QQuickItem* item : WidgetFinder::VisibleItems(*root)) texts << WidgetFinder::ShownText(*item);
    texts.removeAll(QString());
    return texts;
}

QString Driver::Message() const {
    const TextPopup* box = TextPopup::FindInstance();
    return box && box->IsOpen() ? box->messageField.GetText() : QString();
}

bool Driver::IsVisible(const QString& path) const {
    // Asks the finder directly, because Find would throw for a missing widget.
    const QQuickItem* item = WidgetFinder::Find(path);
    return item && item->isVisible();
}

int Driver::RowCount(const QString& path) const {
    return static_cast<int>(WidgetFinder::RowsOf(*Find(path).Item()).size());
}

Sprite Driver::Picture(const QString& path) const {
    return Find(path).As<Image>().GetSprite();
}

bool Driver::IsCovered() const {
    // A fade that is still under way counts as covering too.
    return LoadingView::IsShown() || FadeController::CurrentState() != FadeController::EFadeState::In;
}

void Driver::DrawFrames(bool drawing) {
    drawsFrames = drawing;
    if (drawing)
        Window()->removeEventFilter(frameSkipper.get());
    else
        Window()->installEventFilter(frameSkipper.get());
}

Bitmap Driver::Capture() {
    LayOutEverything();
    return Screen::Instance().Capture();
}

void Driver::Snapshot(const QString& what) {
    if (!takesSnapshots) return;
    const Bitmap picture = Capture();
    const QString name = what.isEmpty() ? Scene() : Scene() + '-' + what;
    // A flaw marks the test as failed without stopping it, so the remaining flaws are reported and
    // the picture is still saved.
    for (const QString& flaw : AuditLayouts()) ADD_FAILURE() << Format("{0}: {1}", name, flaw).toStdString();
    if (!pictureFolder.isEmpty())
        Files::Write(Format("{0}/{1}.png", pictureFolder, name), picture.EncodePng(), Files::Durability::Cached);
}

}  // namespace velmor
