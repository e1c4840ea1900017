/*
 * Drives the map screen with events sent to its window and with waited time, then judges it by
 * pixels of the captured screen, by the map's markers, circles and camera, by log lines and by the
 * tile requests that reach the test server. The fixture builds the view on the scene layer and
 * counts its tap and position callbacks. Tests that need a position call Locate first, which
 * centres the camera on Home, so that the player's mark lies at Middle. Input helpers and colour
 * probes share the same coordinates.
 */
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include "framework/location/LocationUpdater.h"
#include "framework/overlay/LoadingView.h"
#include "framework/popup/TextPopup.h"
#include "model/UserBasic.h"
#include "platform/engine/Screen.h"
#include "screens/stores/MapView.h"
#include "tests/support/Rig.h"

namespace velmor {
namespace {

constexpr LatLng Home{35.5, 139.5};
// Half of the 700 by 500 the fixture gives the view's root, so a place the camera is centred on is
// drawn here.
constexpr QPoint Middle{350, 250};
/// The updater starts the service in one poll and reads it in the next; then the map has to look.
constexpr double UntilLocated = 7.5;

class MapViewTest : public testing::Test, public Rig {
protected:
    // The device position is set before the view exists. Both subscriptions are made in the name
    // of `view`, so it has to be assigned before them.
    MapViewTest() {
        devices.location.position = Home;
        Screen::Instance().Show(750, 1334);
        view = &Engine::Instance().Persistent().Instantiate<MapView>(Screen::Instance().SceneLayer());
        view->Root().Set("width", 2 * Middle.x());
        view->Root().Set("height", 2 * Middle.y());
        map = view->Root().Find<Map>("tileMap");
        MapView::TapMapCallback().Subscribe({view, [this] { ++taps; }});
        MapView::UpdateUserLocation().Subscribe({view, [this] { ++positions; }});
    }

    // Leaves the updater running: a position changed afterwards arrives after another wait of the
    // same length.
    void Locate() {
        LocationUpdater::Instance().isUpdateLocation = true;
        Wait(UntilLocated);
    }

    static QWindow* Window() { return &Screen::Instance().Window(); }
    static void Click(QPoint place) { QTest::mouseClick(Window(), Qt::LeftButton, {}, place); }

    // Moves by way of the midpoint, so the pointer travels instead of jumping once. A hold before
    // the first move lets a press on a pin pick it up.
    void Drag(QPoint from, QPoint to, double holdSeconds = 0) {
        QTest::mousePress(Window(), Qt::LeftButton, {}, from);
        Wait(holdSeconds);
        for (const QPoint place : {(from + to) / 2, to}) QTest::mouseMove(Window(), place);
        QTest::mouseRelease(Window(), Qt::LeftButton, {}, to);
    }

    // Qt measures wheel turns in eighths of a degree, 120 to the usual notch, so 2 notches send
    // 240. Positive turns zoom in.
    static void TurnWheel(QPointF place, int notches) {
        QWheelEvent event(place, Window()->mapToGlobal(place), {}, {0, 120 * notches}, {}, {}, Qt::NoScrollPhase,
                          false);
        QCoreApplication::sendEvent(Window(), &event);
    }

    static QColor ColorAt(QPoint place) { return Screen::Instance().Capture().ToQt().pixelColor(place); }
    static bool ShowsUserAt(QPoint place) { return ColorAt(place) == QColor("#35D0E6"); }
    // The circle is recognised by its tint, red more than 40 above green, because the map beneath
    // it varies.
    static bool ShowsCircleAt(QPoint place) { return ColorAt(place).red() > ColorAt(place).green() + 40; }

    MapView* view = nullptr;
    Map map;
    int taps = 0;
    int positions = 0;
};

TEST_F(MapViewTest, TheFirstFixCentresTheCameraAndLaterOnesMoveThePlayer) {
    Locate();
    EXPECT_TRUE(ShowsUserAt(Middle));
    // 200 m are 103 units at this zoom and latitude.
    EXPECT_TRUE(ShowsCircleAt(Middle + QPoint(99, 0)));
    // The edge lies at 103, so the probes at 99 and 107 pin the radius down with four units of
    // room on either side.
    EXPECT_FALSE(ShowsCircleAt(Middle + QPoint(107, 0)));

    devices.location.position = {35.75, 139.25};
    Wait(UntilLocated);
    // The player has moved by a quarter of a degree each way, yet the camera still stands at Home:
    // only the first fix moves it.
    EXPECT_NEAR(map.CameraTarget().latitude, Home.latitude, 1e-9);
    ASSERT_EQ(map.Markers().size(), 1);
    EXPECT_EQ(map.Markers()[0].position, devices.location.position);
    EXPECT_EQ(map.Circles()[0].center, devices.location.position);
    EXPECT_THAT(UserBasic::LastLocation(), testing::ElementsAre(35.75, 139.25));
    // Only two different positions were reported in these 15 seconds, so the callback also repeats
    // for an unchanged position.
    EXPECT_GT(positions, 7);
}

TEST_F(MapViewTest, WithoutAPositionItStaysAtTheLastLocation) {
    // Set after the view was built, so the view must read the last location later than in its
    // construction.
    UserBasic::SetLastLocation({34, 135});
    devices.location.isEnabled = false;
    Locate();
    EXPECT_NEAR(map.CameraTarget().longitude, 135, 1e-9);
    EXPECT_TRUE(map.Markers().empty() && map.Circles().empty());
    EXPECT_EQ(positions, 0);
}

TEST_F(MapViewTest, PansAndZoomsAroundThePointerWithoutTapping) {
    Locate();
    const QPoint place = Middle + QPoint(150, -100);
    Drag(Middle, place);
    EXPECT_TRUE(ShowsUserAt(place));
    // Dragging right and up pulls the map along, which leaves the camera west and south of Home.
    EXPECT_LT(map.CameraTarget().longitude, Home.longitude);
    EXPECT_LT(map.CameraTarget().latitude, Home.latitude);

    // The map starts at zoom 15 and two notches add one level. A hundred notches either way
    // overshoot, so they show the limits 20 and 1. The player was dragged under the pointer, so
    // finding it there after each turn proves that the zoom keeps that point fixed.
    for (const auto& [notches, zoom] : {std::pair(2, 16), {100, 20}, {-100, 1}}) {
        TurnWheel(place, notches);
        EXPECT_EQ(map.Zoom(), zoom);
        EXPECT_TRUE(ShowsUserAt(place)) << zoom;
    }
    EXPECT_EQ(taps, 0);
}

TEST_F(MapViewTest, APinchZooms) {
    Locate();
    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
    // A touch sequence is sent when its temporary object dies at the end of the statement, so each
    // statement below delivers one event holding both fingers.
    const auto touch = [&] { return QTest::touchEvent(Window(), screen.get()); };
    const QPoint reach(50, 0);
    touch().press(0, Middle - reach).press(1, Middle + reach);
    // The fingers go from 100 to 200 units apart. Twice the distance is one zoom level, 15 to 16,
    // and the midpoint stays at Middle.
    touch().move(0, Middle - 2 * reach).move(1, Middle + 2 * reach);
    touch().release(0, Middle - 2 * reach).release(1, Middle + 2 * reach);
    EXPECT_DOUBLE_EQ(map.Zoom(), 16);
    EXPECT_TRUE(ShowsUserAt(Middle));
    EXPECT_EQ(taps, 0);

    // One finger pressed and released in place does count, so the zero above is not due to touches
    // being ignored.
    touch().press(0, Middle);
    touch().release(0, Middle);
    EXPECT_EQ(taps, 1);
}

TEST_F(MapViewTest, StorePinsWaitForTheMapAccumulateAndShowTheirName) {
    const std::vector<StoresInfo> stores{{.name = "Neon Pit", .latitude = 35.5, .longitude = 139.5}};
    view->Run(view->SetCenterCamera(Home));
    // No frame has passed yet, so camera and pins are requested before the map is ready and have
    // to wait for it.
    view->Run(view->SetStoreLocations(stores));
    Wait(0.2);
    view->Run(view->SetStoreLocations(stores));
    // The same store given twice makes two markers: calls add to the pins and do not look for
    // duplicates.
    EXPECT_EQ(map.Markers().size(), 2);

    // A pin's picture stands above its coordinate, so the click goes 30 units higher than the
    // store's place.
    const QPoint pin = Middle - QPoint(0, 30);
    Click(pin);
    EXPECT_EQ(map.Get("infoTitle").toString(), "Neon Pit");
    EXPECT_EQ(taps, 0);
    Click({50, 50});
    EXPECT_EQ(map.Get("infoTitle").toString(), "");
    EXPECT_EQ(taps, 1);

    // After a second's hold the drag moves the pin and not the camera. Both pins share one place,
    // and the one added last is taken.
    Drag(pin, pin + QPoint(100, 0), 1);
    EXPECT_GT(map.Markers()[1].position.longitude, Home.longitude);
    EXPECT_NEAR(map.CameraTarget().longitude, Home.longitude, 1e-9);
}

TEST_F(MapViewTest, IsHiddenOnlyWhileSomethingReallyCoversIt) {
    const auto shows = [&] {
        Step(2);
        return map.IsActive();
    };
    LoadingView::Instance().Show();
    LoadingView::Instance().Show();
    EXPECT_FALSE(shows());
    TextPopup::Alert("Hello");
    // One Close ends both Show calls, as they are not counted. The map stays hidden here because
    // the popup still covers it.
    LoadingView::Instance().Close();
    EXPECT_FALSE(shows());
    PopupManager::CloseAllPopups();
    EXPECT_TRUE(shows());
    EXPECT_FALSE(Logged("Check overlay."));
    TextPopup::Alert("Hello again");
    EXPECT_FALSE(shows());
    EXPECT_EQ(LogLines().filter("Check overlay.").size(), 1) << "the frame's check hides a shown map";
    PopupManager::CloseAllPopups();
    EXPECT_TRUE(shows());

    // A HiddenOverlay with nothing to end is not saved up against the next ShowOverlay, and
    // MapIsVisible(true) cannot bring the map out from under an overlay.
    view->HiddenOverlay();
    view->ShowOverlay();
    view->MapIsVisible(true);
    EXPECT_FALSE(shows());
    view->HiddenOverlay();
    EXPECT_TRUE(shows());
}

TEST_F(MapViewTest, NotesEachNewPlaceOfTheShownMapOnce) {
    const auto rectLines = [&] { return LogLines().filter("map set rect. x: ").size(); };
    Step(2);
    EXPECT_TRUE(Logged("Map Show. "));
    EXPECT_TRUE(Logged("Map is ready: "));
    // Later counts are relative to this one, since showing the map has already logged its place.
    const auto shown = rectLines();

    view->Root().Set("width", Middle.x());
    Step(3);
    EXPECT_EQ(rectLines(), shown + 1);
    EXPECT_TRUE(
        LogLines().filter("map set rect. x: ").last().endsWith(Format("w: {0}, h: {1}", Middle.x(), 2 * Middle.y())));

    Screen::Instance().Show(750, 1000);
    Step(3);
    EXPECT_EQ(rectLines(), shown + 2) << "a new shape of the screen notes the place again";
    LoadingView::Instance().Show();
    // Lets the map become hidden before the width changes, or the change would still be noted.
    Step();
    view->Root().Set("width", 2 * Middle.x());
    Step(3);
    EXPECT_EQ(rectLines(), shown + 2) << "a hidden map is not followed";
}

TEST_F(MapViewTest, TakesItsLookFromTheLayoutsStyleAndWorksOnWithoutOne) {
    Step(2);
    EXPECT_EQ(map.ColorProperty("color"), Color::Parse("#151A28"));
    EXPECT_EQ(map.ColorProperty("gridColor"), Color::Parse("#1E2538"));

    qsizetype refusals = 0;
    // In turn: a value that is no colour, the key "sea", an array in place of an object, and JSON
    // that breaks off. White is set beforehand, so finding it afterwards shows that a refused
    // style changes nothing.
    for (const char* style : {"{\"ground\": \"nothing\"}", "{\"sea\": \"#000000\"}", "[\"#000000\"]", "{"}) {
        view->SetActive(false);
        map.SetColorProperty("color", Color::White());
        view->Root().Set("customStyleJson", style);
        view->SetActive(true);
        Step(2);
        EXPECT_EQ(LogLines().filter("Setting new map style failed.").size(), ++refusals) << style;
        EXPECT_EQ(map.ColorProperty("color"), Color::White()) << style;
        EXPECT_TRUE(view->IsMapReady() && map.IsActive()) << style;
    }
}

TEST_F(MapViewTest, LeavingDismissesTheMapEvenWhileItIsBeingMade) {
    // No frame has run since the view was built, so this interrupts the map while it is still
    // being made.
    view->SetActive(false);
    Locate();
    EXPECT_FALSE(view->IsMapReady());
    EXPECT_EQ(positions + server.Count("/tiles/"), 0);

    for (int visit = 0; visit < 2; ++visit) {
        view->SetActive(true);
        Step(2);
        // Two frames are enough here, because the updater got its fix during Locate above.
        EXPECT_TRUE(ShowsUserAt(Middle));
        view->SetActive(false);
        EXPECT_TRUE(map.Markers().empty());
    }
}

TEST_F(MapViewTest, AFailedTileIsAskedForAgainLaterAndALoadedOneNever) {
    server.On("/tiles/").Body("no picture");
    Wait(5);
    const int inView = server.Count("/tiles/");
    ASSERT_THAT(inView, testing::AllOf(testing::Ge(2), testing::Le(9)));
    // Zoom, column and row. Home would be in column 29081; without Locate the map starts at
    // another place.
    EXPECT_EQ(server.Count("/tiles/15/29105/12903.png"), 1);
    const Bitmap placeholder = Screen::Instance().Capture();

    server.Forget();
    Wait(10);
    const Bitmap loaded = Screen::Instance().Capture();
    EXPECT_FALSE(loaded == placeholder);

    view->SetActive(false);
    view->SetActive(true);
    Wait(1);
    EXPECT_TRUE(Screen::Instance().Capture() == loaded);
    // One failed and one successful request for each tile. Showing the view again adds none.
    EXPECT_EQ(server.Count("/tiles/"), 2 * inView);
}

TEST_F(MapViewTest, DrawsNothingAtRest) {
    Locate();
    // Finishes drawing that is still due, so that the spy counts only what happens at rest.
    // Position reports go on meanwhile, but an unchanged one must not alter the view.
    Screen::Instance().Capture();
    const QSignalSpy changes(map.Item(), SIGNAL(viewChanged()));
    const int requests = server.Count("/tiles/");
    Wait(5);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(server.Count("/tiles/"), requests);
}

}  // namespace
}  // namespace velmor
