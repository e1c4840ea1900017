#include "framework/overlay/LoadingView.h"
#include "framework/popup/TextPopup.h"
#include "framework/text/Localize.h"
#include "tests/support/TestScene.h"
#include "tests/support/Tour.h"

namespace velmor {
namespace {

/// A page that holds every shared control, so that the theme can be judged in one place.
struct SharedControls : Component {};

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
