/*
 * Puts the shared QML controls into real windows, sends them pointer strokes and accessibility
 * actions, and compares the boxes, fonts, pixels and callbacks that result. Most tests open a QML
 * snippet with OpenTestScene on a small Component, whose widget members carry the ids used in the
 * snippet and whose callbacks write to a counter or list in that component. Two tests run the app
 * through Driver in a window larger than the canvas, where item units and window pixels differ.
 * The tour at the end puts the controls on one page and takes snapshots of it, also under a popup
 * and the loading view.
 */
#include <QAccessible>
#include <QFontInfo>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include "framework/overlay/LoadingView.h"
#include "framework/popup/TextPopup.h"
#include "framework/text/Localize.h"
#include "platform/engine/widgets/Button.h"
#include "platform/engine/widgets/Image.h"
#include "platform/engine/widgets/InputField.h"
#include "platform/engine/widgets/Slider.h"
#include "platform/engine/widgets/Toggle.h"
#include "tests/support/TestScene.h"
#include "tests/support/Tour.h"
#include "tests/support/WebSteps.h"

namespace velmor {
namespace {

/// A page that holds every shared control, so that the theme can be judged in one place.
struct SharedControls : Component {};

/// What assistive software reads of a widget: the interface that it gets from the window's tree.
QAccessibleInterface& Accessible(const Widget& widget) {
    // Qt keeps the interface in a cache of its own, so callers get a reference and delete nothing.
    QAccessibleInterface* found = QAccessible::queryAccessibleInterface(widget.Item());
    EXPECT_TRUE(found && found->isValid());
    return *found;
}

/// Controls in a window of twice the canvas, each 400 units wide and drawn from (50, 100 + its row × 120).
struct Controls : Component {
    // Both buttons count into the same number, so a press that got through to the disabled one
    // would show in taps.
    Button enabledButton{this, "enabledButton", [this] { ++taps; }};
    Button disabledButton{this, "disabledButton", [this] { ++taps; }};
    int taps = 0;
};

TEST(SharedControls, AssistiveSoftwareHearsWhatATapDoesAndWhereTheControlIsDrawn) {
    Sandbox sandbox;
    Screen::Instance().Show(1500, 2668);
    auto& screen = OpenTestScene<Controls>(sandbox, R"(
        Column {
            x: 50; y: 100; spacing: 20
            Button { id: enabledButton; key: "save"; width: 400; height: 100 }
            Button { id: disabledButton; key: "save"; width: 400; height: 100; enabled: false }
            Switch { id: shareSwitch; key: "share"; width: 400; height: 100; enabled: false }
            Slider { id: milesSlider; key: "miles"; width: 400; height: 100; enabled: false }
            TextField { id: nameField; key: "please_enter_all_in_fullwidth"; width: 400; height: 100; enabled: false }
            WheelPicker { id: yearPicker; key: "miles"; count: 3; width: 400; height: 100; enabled: false }
        })");
    // Accessible boxes are given in coordinates of the whole desktop, so the window's own place
    // has to be added to what is expected.
    const QPoint origin = Screen::Instance().Window().mapToGlobal(QPoint());
    // The order must be that of the Column above, since the row number alone gives the expected
    // height on the screen.
    const auto rows = {"enabledButton", "disabledButton", "shareSwitch", "milesSlider", "nameField", "yearPicker"};
    for (int row = 0; const char* id : rows) {
        SCOPED_TRACE(id);
        const Widget control = screen.Root().Find(id);
        QAccessibleInterface& accessible = Accessible(control);
        // A disabled control must say that it is disabled and also offer no action at all, so that
        // nothing is announced that would do nothing.
        EXPECT_EQ(accessible.state().disabled, !control.IsInteractable());
        EXPECT_EQ(accessible.actionInterface()->actionNames().isEmpty(), !control.IsInteractable());
        EXPECT_FALSE(accessible.text(QAccessible::Name).isEmpty());
        // A row is 100 units and the spacing 20, so rows lie 240 pixels apart at twice the size:
        // the third starts at 200 + 2 × 240 = 680. The macro evaluates its arguments once, so
        // row++ moves on by one for each control.
        EXPECT_EQ(accessible.rect(), QRect(origin + QPoint(100, 200 + row++ * 240), QSize(800, 200)));
    }

    // The state is read when it is asked for, and a press through the tree is a tap.
    for (const Button* button : {&screen.enabledButton, &screen.disabledButton})
        Accessible(*button).actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // Both buttons were pressed, and the disabled one added nothing.
    EXPECT_EQ(screen.taps, 1);
    screen.disabledButton.SetInteractable(true);
    EXPECT_FALSE(Accessible(screen.disabledButton).state().disabled);
    Accessible(screen.disabledButton).actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(screen.taps, 2);
}

TEST(SharedControls, AScreenInAWindowLargerThanTheCanvasGivesTheBoxesThatItDraws) {
    // The canvas is scaled by the smaller of the two ratios: 1920 / 1334 is 1.439 and 1080 / 750
    // is 1.44.
    Driver app(Driver::Language::English, {1080, 1920});
    app.Launch();
    app.Capture();
    // 702 units at 1.439 pixels each.
    EXPECT_NEAR(Accessible(app.Find("startButton")).rect().width(), 1010, 1);

    app.Tap("startButton");
    WebSteps::AwaitPage(app);
    app.Tap("continueButton");
    app.Tap("agreeButton");
    // Both checks below rest on the first page being shown, so the test stops here if it is not.
    ASSERT_FALSE(app.IsEnabled("backButton")) << "the tutorial's first page";
    EXPECT_TRUE(Accessible(app.Find("backButton")).state().disabled);
    EXPECT_FALSE(Accessible(app.Find("nextButton")).state().disabled);
}

TEST(SharedControls, TheMapInAWindowLargerThanTheCanvasGivesTheBoxThatItDraws) {
    Driver app(Driver::Language::English, {1080, 1920});
    app.Open("Top");
    const Widget map = app.Find("mapView/tileMap");
    // Mapping the whole item to the scene takes in every scale above it, which gives the box in
    // window pixels.
    const QRectF drawn = map.Item()->mapRectToScene(QRectF(QPointF(), map.Item()->size()));
    // Without this check the test would also pass in an unscaled window, where item units and
    // pixels are the same. 1.4 lies just under the expected 1.439.
    ASSERT_GT(drawn.width(), map.Item()->width() * 1.4) << "the canvas is scaled up";
    const QRect box = Accessible(map).rect();
    EXPECT_NEAR(box.width(), drawn.width(), 1);
    EXPECT_NEAR(box.height(), drawn.height(), 1);
    EXPECT_EQ(Accessible(map).role(), QAccessible::Graphic);
    EXPECT_TRUE(Accessible(map).actionInterface()->actionNames().isEmpty()) << "a picture is read, not tapped";
}

/// Taps a widget halfway down, at a share of its width from its left edge.
void TapAcross(const Widget& widget, double across = 0.5) {
    const QQuickItem& item = *widget.Item();
    // The point is worked out in the item's own units and then mapped, so the tap lands right in a
    // scaled window and on a scrolled item. The item must have been laid out before.
    const QPoint point = item.mapToScene({item.width() * across, item.height() / 2}).toPoint();
    TapWindow(point.x(), point.y());
}

/// A button in a list that scrolls, with what it reports in the order it reports it.
struct Presses : Component {
    void Start() override {
        // Each handler copies the pointer, not the text; it points to a string literal and so
        // outlives the loop.
        for (const char* signal : {"pressed", "released", "canceled"})
            button.On(signal, {this, [this, signal] { heard << signal; }});
    }

    // The click goes into the same list as the three signals, so its place after "released" is
    // checked too.
    Button button{this, "button", [this] { heard << "clicked"; }};
    QStringList heard;
};

TEST(SharedControls, APressClicksOnlyWhenReleasedOnTheButtonAndNotTakenOverByTheList) {
    Sandbox sandbox;
    auto& screen = OpenTestScene<Presses>(sandbox, R"(
        ScrollList {
            width: 750; height: 1000
            Button { id: button; key: "save" }
            Item { height: 3000 }
        })");
    QQuickItem& button = *screen.button.Item();
    // The button's place is settled only when its parent has been polished; read earlier, the
    // centre could be that of an unplaced button.
    button.parentItem()->ensurePolished();
    const QPoint centre = button.mapToScene(button.boundingRect().center()).toPoint();
    // This point lies past the button's right edge but inside the list, and at the same height, so
    // the stroke leaves the button without dragging the list.
    const QPoint off(740, centre.y());
    // Each step passes the list's threshold and stays on the button.
    const std::vector<QPoint> up{centre, centre - QPoint(0, 12), centre - QPoint(0, 24), centre - QPoint(0, 36)};
    // One device serves all the touch strokes, and QTest leaves its ownership to the caller.
    const std::unique_ptr<QPointingDevice> finger(QTest::createTouchDevice());

    struct Case {
        const char* what;
        std::vector<QPoint> stroke;
        bool byTouch;
        QString heard;
    };
    // A stroke ends either in "released clicked" or in "canceled", never in both. Leaving the
    // button and coming back still clicks, because what counts is where the release happens.
    for (const auto& [what, stroke, byTouch, heard] : {
             Case{"a tap", {centre}, false, "pressed released clicked"},
             Case{"a touch", {centre}, true, "pressed released clicked"},
             Case{"off and back", {centre, off, centre}, false, "pressed released clicked"},
             Case{"off", {centre, off}, false, "pressed canceled"},
             Case{"off by touch", {centre, off}, true, "pressed canceled"},
             Case{"a drag of the list", up, false, "pressed canceled"},
             Case{"a drag of the list by touch", up, true, "pressed canceled"},
         }) {
        SCOPED_TRACE(what);
        // All strokes run in the same scene, so what the one before reported has to go first.
        screen.heard.clear();
        QQuickWindow* window = &Screen::Instance().Window();
        if (byTouch) {
            // A touch sequence is sent when the temporary object is destroyed, so each of these
            // statements delivers one event of its own.
            QTest::touchEvent(window, finger.get()).press(0, stroke.front());
            // The list goes by the real time between the moves of a touch.
            for (const QPoint point : stroke) {
                QTest::qSleep(20);
                QTest::touchEvent(window, finger.get()).move(0, point);
            }
            QTest::touchEvent(window, finger.get()).release(0, stroke.back());
        } else {
            QTest::mousePress(window, Qt::LeftButton, {}, stroke.front());
            // The first move goes to the point already pressed, so a plain tap includes a move on
            // the spot and must still click.
            for (const QPoint point : stroke) QTest::mouseMove(window, point, 20);
            QTest::mouseRelease(window, Qt::LeftButton, {}, stroke.back(), 20);
        }
        // The signals are compared only after many steps, so a late one, such as a click after a
        // cancel, would be caught as well.
        sandbox.Step(60);
        EXPECT_EQ(screen.heard.join(' '), heard);
        // A canceled press must also let the button up; otherwise it would stay drawn as pressed.
        EXPECT_FALSE(button.property("down").toBool());
        // Back to the top for the next stroke.
        QObject* list = button.parentItem()->parentItem()->parentItem();
        // The list is reached by three steps up from the button, so a change to the items inside
        // ScrollList breaks this walk. The flick is stopped before the position is set, because
        // one still running would move the list away again.
        QMetaObject::invokeMethod(list, "cancelFlick");
        list->setProperty("contentY", 0);
    }
}

struct Paddings : Component {};

/// Paddings and insets default as a control's do: the most particular one that is set wins.
TEST(SharedControls, ContentLiesInsideThePaddingsAndTheBackgroundInsideTheInsets) {
    Sandbox sandbox;
    auto& screen = OpenTestScene<Paddings>(sandbox, R"(
        Column {
            Tappable { id: all; width: 400; height: 200; padding: 10; contentItem: Item { implicitWidth: 300 } }
            Tappable { id: across; width: 400; height: 200; padding: 10; horizontalPadding: 20; contentItem: Item {} }
            Tappable {
                id: left; width: 400; height: 200; padding: 10; horizontalPadding: 20; leftPadding: 5
                contentItem: Item {}
            }
            Tappable { id: bottom; width: 400; height: 200; verticalPadding: 30; bottomPadding: 0; contentItem: Item {} }
            Tappable { id: bound; width: 400; height: 200; topPadding: 12; bottomPadding: topPadding; contentItem: Item {} }
            Tappable {
                id: inset; width: 400; height: 200; leftInset: 4; topInset: 10; bottomInset: topInset
                background: Item {}
                contentItem: Item {}
            }
        })");
    const auto part = [&](const char* id, const char* which) {
        // contentItem and background are properties that hold an item, not children with an id, so
        // they are read from the control.
        const auto* item = screen.Root().Find(id).Get(which).value<QQuickItem*>();
        return QRectF(item->position(), item->size());
    };
    // In "left" the left side takes its own 5 and the right side the horizontal 20, so the width
    // is 400 - 5 - 20 = 375, while top and bottom fall back to 10 and leave 180. In "bottom" an
    // explicit 0 counts as set and wins over 30. Insets do not move the content, so "inset" fills
    // the whole control.
    for (const auto& [id, content] : {std::pair("all", QRectF(10, 10, 380, 180)),
                                      {"across", {20, 10, 360, 180}},
                                      {"left", {5, 10, 375, 180}},
                                      {"bottom", {0, 30, 400, 170}},
                                      {"bound", {0, 12, 400, 176}},
                                      {"inset", {0, 0, 400, 200}}})
        EXPECT_EQ(part(id, "contentItem"), content) << id;
    // The content's own 300 plus a padding of 10 on either side.
    EXPECT_EQ(screen.Root().Find("all").Get("implicitWidth").toDouble(), 320);
    // Only the left inset is set across, so the width is 400 - 4; the bottom inset follows the top
    // one, which leaves 200 - 10 - 10.
    EXPECT_EQ(part("inset", "background"), QRectF(4, 10, 396, 180));

    // bottomPadding is bound to topPadding, so changing one moves both edges: 200 - 20 - 20 = 160.
    screen.Root().Find("bound").Set("topPadding", 20);
    EXPECT_EQ(part("bound", "contentItem"), QRectF(0, 20, 400, 160));
}

struct Strips : Component {};

/// A strip places its children on whole pixels as the one-row layout that it stands in for would: a child's own size
/// rounded up, the rest of the width to the child that fills, each centred on the height of the tallest; a hidden child
/// takes no room until it is shown.
TEST(SharedControls, AStripLaysItsChildrenOutSideBySideOnWholePixels) {
    Sandbox sandbox;
    auto& screen = OpenTestScene<Strips>(sandbox, R"(
        Strip {
            id: strip; width: 670.3; spacing: 12
            Item { id: title; Strip.fill: true; implicitWidth: 174.4; implicitHeight: 35 }
            Item { id: hidden; visible: false; implicitWidth: 50; implicitHeight: 80 }
            Item { id: tag; implicitWidth: 83.37; implicitHeight: 33.6 }
            Item { id: wins; implicitWidth: 112.69; implicitHeight: 30.5 }
        })");
    const auto place = [&](const char* id) {
        // Position and size are read straight from the item, so a fraction left in the layout
        // would fail the comparison.
        const QQuickItem& item = *screen.Root().Find(id).Item();
        return QRectF(item.position(), item.size());
    };
    const auto expect = [&](std::initializer_list<std::pair<const char*, QRectF>> places, qreal height) {
        // Drawn as the window draws it, so that only what asked to be laid out again is.
        (void)Screen::Instance().Capture();
        for (const auto& [id, rect] : places) EXPECT_EQ(place(id), rect) << id;
        EXPECT_EQ(screen.Root().Find("strip").Item()->height(), height);
    };
    // From the right: 670 - 113 = 557 for wins, 557 - 12 - 84 = 461 for tag, and 461 - 12 = 449 is
    // left for title. Centring tag gives (35 - 34) / 2 = 0.5, which rounds up to 1.
    expect({{"title", {0, 0, 449, 35}}, {"tag", {461, 1, 84, 34}}, {"wins", {557, 2, 113, 31}}}, 35);

    // Once shown, the item takes its 50 and one more spacing from the filling child: 449 - 62 =
    // 387. Its height of 80 becomes the strip's, so title moves down to 22.5, rounded to 23.
    screen.Root().Find("hidden").Set("visible", true);
    expect({{"title", {0, 23, 387, 35}},
            {"hidden", {399, 0, 50, 80}},
            {"tag", {461, 23, 84, 34}},
            {"wins", {557, 25, 113, 31}}},
           80);

    // A child that changes its own size must cause a new layout by itself: 200.2 rounds up to 201,
    // so wins starts at 469 and title shrinks to 299.
    screen.Root().Find("wins").Set("implicitWidth", 200.2);
    expect({{"title", {0, 23, 299, 35}}, {"tag", {373, 23, 84, 34}}, {"wins", {469, 25, 201, 31}}}, 80);

    // A strip given a height of its own centres its children on that.
    screen.Root().Find("strip").Set("height", 100);
    // The tallest child no longer counts here: hidden, 80 high, lies at (100 - 80) / 2 = 10.
    expect({{"title", {0, 33, 299, 35}}, {"hidden", {311, 10, 50, 80}}, {"wins", {469, 35, 201, 31}}}, 100);
}

struct Corners : Component {};

/// A picture drawn once is kept for the next item that draws it the same way; one drawn finer, with the same pixels for
/// a smaller item, has corners of its own size.
TEST(SharedControls, APictureDrawnFinerKeepsItsOwnCorners) {
    Sandbox sandbox;
    auto& screen = OpenTestScene<Corners>(sandbox, R"(
        Rectangle {
            width: 400; height: 200; color: "white"
            Picture { id: coarse; width: 100; height: 100; radius: 20; fillMode: Picture.Stretch }
            Picture { id: fine; x: 200; width: 50; height: 50; radius: 20; detail: 2; fillMode: Picture.Stretch }
        })");
    // One plain colour stays the same however it is stretched, so a pixel is either red or the
    // white behind the picture.
    QImage red(10, 10, QImage::Format_ARGB32_Premultiplied);
    red.fill(Qt::red);
    const Sprite sprite(Bitmap(std::move(red)));
    // Both items get the same sprite and both come to 100 pixels across, 100 × 1 and 50 × 2, so
    // only their detail tells the two pictures apart.
    for (const char* id : {"coarse", "fine"}) screen.Root().Find(id).As<Image>().SetSprite(sprite);
    sandbox.Wait(1);

    const Bitmap drawn = Screen::Instance().Capture();
    // A bitmap counts its rows from the bottom.
    const auto pixel = [&](QPointF inFine) {
        // The point is given in the units of the fine picture and mapped to the window; the row is
        // then counted from the other end, so y = 0 becomes Height - 1.
        const QPoint at = screen.Root().Find("fine").Item()->mapToScene(inFine).toPoint();
        return drawn.Pixel(at.x(), drawn.Height() - 1 - at.y());
    };
    EXPECT_EQ(pixel({25, 25}), Color(1, 0, 0, 1));
    // With a radius of 20 the corner's centre is (20, 20), and (4, 4) is 22.6 away from it, so it
    // is cut. With a radius of 10 it would be 8.5 from (10, 10) and red.
    EXPECT_EQ(pixel({4, 4}), Color::White()) << "the corner is cut at 20 units, not at the 10 of the coarse picture's";
}

struct Typefaces : Component {};

/// Every text is set in the app's family, at the size of body text unless it names another; a control's caption takes
/// the control's font.
TEST(SharedControls, TextsThatNameNoFontAreSetInTheAppsFamilyAtBodySize) {
    Sandbox sandbox;
    auto& screen = OpenTestScene<Typefaces>(sandbox, R"(
        Column {
            Label { id: label; text: "Velmor" }
            Label { id: themed; text: "Velmor"; size: Theme.body }
            Caption { id: caption; text: "Velmor" }
            Heading { id: heading; text: "Velmor" }
            Button { id: button; text: "Velmor" }
            Button { id: compact; text: "Velmor"; compact: true }
            TextField { id: field; text: "Velmor" }
        })");
    const auto font = [&](const char* id, const char* part = nullptr) {
        const Widget widget = screen.Root().Find(id);
        // A button's caption is found through its contentItem, a bare object that has to be
        // wrapped before its font can be read like a widget's.
        return (part ? Widget::Wrap(nullptr, widget.Get(part).value<QObject*>()) : widget).Get("font").value<QFont>();
    };
    // The body size is taken from a label that names Theme.body, so changing the theme does not
    // break the rows that use it; 24 and 34 are fixed here.
    const int body = screen.Root().Find("themed").Get("font.pixelSize").toInt();
    for (const auto& [id, part, size, isBold] :
         {std::tuple<const char*, const char*, int, bool>("label", nullptr, body, false),
          {"caption", nullptr, 24, false},
          {"heading", nullptr, 34, true},
          {"button", "contentItem", body, true},
          {"compact", "contentItem", 24, true},
          {"field", nullptr, 34, false}}) {
        const QFont shown = font(id, part);
        // QFontInfo tells which family is really used, where QFont would only repeat the one asked
        // for, so a font that failed to load is noticed.
        EXPECT_EQ(QFontInfo(shown).family(), "M PLUS 1") << id;
        EXPECT_EQ(shown.pixelSize(), size) << id;
        EXPECT_EQ(shown.bold(), isBold) << id;
    }
}

struct Toggles : Component {
    // All four controls report to one list, so the order between them is checked as well as the
    // values.
    Toggle share{this, "share", [this](bool isOn) { heard << (isOn ? "on" : "off"); }};
    Toggle first{this, "first", [this](bool isOn) { heard << (isOn ? "first on" : "first off"); }};
    Toggle second{this, "second", [this](bool isOn) { heard << (isOn ? "second on" : "second off"); }};
    Slider volume{this, "volume", [this](float value) { heard << QString::number(value, 'f', 2); }};
    QStringList heard;
};

TEST(SharedControls, ATapTurnsASwitchOverMakesOneChoiceAndMovesASlider) {
    Sandbox sandbox;
    auto& screen = OpenTestScene<Toggles>(sandbox, R"(
        Column {
            width: 750
            Switch { id: share; key: "share"; width: 750 }
            Item {
                width: 750; height: 240
                ChoiceRow { id: first; key: "yes"; width: 750; checked: true }
                ChoiceRow { id: second; key: "no"; width: 750; y: 120 }
            }
            Slider { id: volume; key: "miles"; width: 648 }
        })");
    const auto tap = [&](const Widget& widget, double across = 0.5) {
        TapAcross(widget, across);
        sandbox.Step();
    };
    tap(screen.share);
    tap(screen.share);
    tap(screen.second);
    tap(screen.second);
    tap(screen.first);
    // Half the handle's width from either end is 0 and 1.
    tap(screen.volume, 0.75);
    // A value set from code is not reported, so no 0.20 may appear in what was heard.
    screen.volume.SetValue(0.2f);
    // A second tap on the chosen row reports nothing, and the row that loses the choice gives no
    // "off". The slider is tapped at 0.75 × 648 = 486; with a handle 48 wide that is (486 - 24) /
    // (648 - 48) = 0.77.
    EXPECT_EQ(screen.heard.join(", "), "on, off, second on, first on, 0.77");
    EXPECT_FALSE(screen.second.IsOn());
}

struct Focus : Component {
    InputField field{this, "field"};
    Button button{this, "button"};
};

TEST(SharedControls, ATapOnAButtonTakesTheFocusFromATextField) {
    Sandbox sandbox;
    auto& screen = OpenTestScene<Focus>(sandbox, R"(
        Column {
            width: 750
            TextField { id: field; key: "please_enter_all_in_fullwidth"; width: 750 }
            Button { id: button; key: "save"; width: 750 }
        })");
    // The order matters: the field has to hold the focus first, or the button would have none to
    // take away.
    for (const auto& [widget, focused] :
         {std::pair<const Widget*, bool>(&screen.field, true), {&screen.button, false}}) {
        TapAcross(*widget);
        sandbox.Step();
        EXPECT_EQ(screen.field.Item()->hasActiveFocus(), focused);
    }
}

TOUR(SharedControls) {
    OpenTestScene<SharedControls>(app, R"(
        Page {
            titleKey: "menu"
            footer: Pager { id: pager }
            ScrollList {
                id: list
                anchors.fill: parent
                topPadding: 8
                SectionTitle { key: "garage" }
                Card {
                    Tabs { keys: ["all", "garage", "album"] }
                    Switch { key: "share"; checked: true }
                    Slider { key: "miles"; value: 0.4 }
                    TextField { key: "please_enter_all_in_fullwidth" }
                    Choices { keys: ["yes", "no"]; currentIndex: 0 }
                }
                MenuRow { key: "tickets"; iconName: "music"; value: "3" }
                Button { key: "save"; primary: true }
                Button { key: "retry" }
                Button { key: "delete"; danger: true }
                Button { key: "continue"; enabled: false }
                EmptyState { key: "no_info_to_display"; visible: true }
            }
        })");
    app.Snapshot();
    // The page is longer than the window, so a second picture is taken after scrolling to show the
    // controls further down.
    app.Wheel("list", -10);
    app.Snapshot("end");
    TextPopup::Ask(Localize("error_occurred"), Localize("retry"), Localize("retry"), Localize("cancel"));
    app.Settle();
    app.Snapshot("popup");
    // The question is answered before the loading view opens, so that the next picture does not
    // show both.
    app.Decline();
    LoadingView::Instance().Show();
    app.Settle();
    app.Snapshot("loading");
    // The loading view is reached through a shared instance and is not part of this scene, so it
    // is closed explicitly.
    LoadingView::Instance().Close();
}

}  // namespace
}  // namespace velmor
