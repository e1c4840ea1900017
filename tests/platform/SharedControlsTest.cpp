#include <QAccessible>
#include <QQuickItem>
#include <QQuickWindow>

#include "framework/overlay/LoadingView.h"
#include "framework/popup/TextPopup.h"
#include "framework/text/Localize.h"
#include "platform/engine/widgets/Button.h"
#include "tests/support/TestScene.h"
#include "tests/support/Tour.h"
#include "tests/support/WebSteps.h"

namespace velmor {
namespace {

/// A page that holds every shared control, so that the theme can be judged in one place.
struct SharedControls : Component {};

/// What assistive software reads of a widget: the interface that it gets from the window's tree.
QAccessibleInterface& Accessible(const Widget& widget) {
    QAccessibleInterface* found = QAccessible::queryAccessibleInterface(widget.Item());
    EXPECT_TRUE(found && found->isValid());
    return *found;
}

/// Controls in a window of twice the canvas, each 400 units wide and drawn from (50, 100 + its row × 120).
struct Controls : Component {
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
    const QPoint origin = Screen::Instance().Window().mapToGlobal(QPoint());
    const auto rows = {"enabledButton", "disabledButton", "shareSwitch", "milesSlider", "nameField", "yearPicker"};
    for (int row = 0; const char* id : rows) {
        SCOPED_TRACE(id);
        const Widget control = screen.Root().Find(id);
        QAccessibleInterface& accessible = Accessible(control);
        EXPECT_EQ(accessible.state().disabled, !control.IsInteractable());
        EXPECT_EQ(accessible.actionInterface()->actionNames().isEmpty(), !control.IsInteractable());
        EXPECT_FALSE(accessible.text(QAccessible::Name).isEmpty());
        EXPECT_EQ(accessible.rect(), QRect(origin + QPoint(100, 200 + row++ * 240), QSize(800, 200)));
    }

    // The state is read when it is asked for, and a press through the tree is a tap.
    for (const Button* button : {&screen.enabledButton, &screen.disabledButton})
        Accessible(*button).actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(screen.taps, 1);
    screen.disabledButton.SetInteractable(true);
    EXPECT_FALSE(Accessible(screen.disabledButton).state().disabled);
    Accessible(screen.disabledButton).actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(screen.taps, 2);
}

TEST(SharedControls, AScreenInAWindowLargerThanTheCanvasGivesTheBoxesThatItDraws) {
    Driver app(Driver::Language::English, {1080, 1920});
    app.Launch();
    app.Capture();
    // 702 units at 1.439 pixels each.
    EXPECT_NEAR(Accessible(app.Find("startButton")).rect().width(), 1010, 1);

    app.Tap("startButton");
    WebSteps::AwaitPage(app);
    app.Tap("continueButton");
    app.Tap("agreeButton");
    ASSERT_FALSE(app.IsEnabled("backButton")) << "the tutorial's first page";
    EXPECT_TRUE(Accessible(app.Find("backButton")).state().disabled);
    EXPECT_FALSE(Accessible(app.Find("nextButton")).state().disabled);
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
    app.Wheel("list", -10);
    app.Snapshot("end");
    TextPopup::Ask(Localize("error_occurred"), Localize("retry"), Localize("retry"), Localize("cancel"));
    app.Settle();
    app.Snapshot("popup");
    app.Decline();
    LoadingView::Instance().Show();
    app.Settle();
    app.Snapshot("loading");
    LoadingView::Instance().Close();
}

}  // namespace
}  // namespace velmor
