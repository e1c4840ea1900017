#include "framework/widgets/TutorialView.h"
#include "tests/support/Driver.h"

namespace velmor {
namespace {

/// A tutorial of four empty pages.
class Pages : public testing::Test {
protected:
    Pages() {
        Component& owner = Engine::Instance().Persistent();
        auto& tutorial =
            owner.Instantiate<TutorialViewBase>(CanvasManager::GetCanvas(CanvasManager::Layer::High), "TutorialFrame");
        snap = Engine::Instance().Find<ScrollSnap>();
        for (int page = 0; page < 4; ++page) owner.Instantiate<Component>(snap->Root().Content(), "TutorialPage");
        tutorial.SetActive(true);
        app.Settle();
    }

    void DragBy(double share, int frames) { app.Drag("scrollSnap", {{0.5, 0.5}, {0.5 + share, 0.5}}, frames); }

    Driver app;
    ScrollSnap* snap = nullptr;
};

TEST_F(Pages, ADragTurnsThePageWhenItIsLongOrFastEnough) {
    const std::tuple<double, int, int> drags[] = {{0.3, 30, 0}, {-0.04, 30, 0}, {-0.06, 30, 1}, {-0.048, 2, 2}};
    for (const auto& [share, frames, page] : drags) {
        DragBy(share, frames);
        EXPECT_EQ(snap->CurrentIndex(), page) << share;
        EXPECT_EQ(app.Find("scrollSnap").Get("position").toInt(), page);
    }
}

TEST_F(Pages, TheButtonsFollowThePage) {
    EXPECT_FALSE(app.IsEnabled("backButton"));
    for (int turn = 0; turn < 3; ++turn) app.Tap("nextButton");
    EXPECT_FALSE(app.IsVisible("nextButton"));
    EXPECT_EQ(app.Find("pageControl").Get("currentIndex"), 3);
    app.Tap("startButton");
    EXPECT_FALSE(app.IsVisible("TutorialFrame"));
}

TEST_F(Pages, WrappingGoesOnWithoutEnd) {
    snap->wrapAround = true;
    for (const int expected : {1, 2, 3, 0, 1}) {
        DragBy(-0.2, 10);
        EXPECT_EQ(snap->CurrentIndex(), expected);
    }
}

}  // namespace
}  // namespace velmor
