#include "framework/widgets/TutorialView.h"
#include "tests/support/Driver.h"

namespace velmor {
namespace {

/// A tutorial of four empty pages.
class Pages : public testing::Test {
protected:
    explicit Pages(QSize window = {750, 1334}) : app(Driver::Language::English, window) {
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

/// The same at a window width, the canvas keeping its shape.
class PagesInAWindow : public Pages, public testing::WithParamInterface<int> {
protected:
    PagesInAWindow() : Pages({GetParam(), GetParam() * 1334 / 750}) {}
};

// A slow drag turns the page by its distance alone, and a single quick flick by its speed on the screen, at every size.
TEST_P(PagesInAWindow, ADragTurnsThePageWhenItIsLongOrFastEnough) {
    const std::tuple<double, int, int> drags[] = {{0.3, 30, 0}, {-0.04, 30, 0}, {-0.06, 30, 1}, {-0.048, 1, 2}};
    for (const auto& [share, frames, page] : drags) {
        DragBy(share, frames);
        EXPECT_EQ(snap->CurrentIndex(), page) << share << " over " << frames;
        EXPECT_EQ(app.Find("scrollSnap").Get("position").toInt(), page);
    }
}

INSTANTIATE_TEST_SUITE_P(Widths, PagesInAWindow, testing::Values(750, 526, 390));

TEST_F(Pages, TheButtonsAndDotsFollowThePage) {
    const auto lit = [this] {
        std::vector<bool> dots;
        for (const PageControlDot& dot : app.Find("pageControl").As<PageControl>().dot())
            dots.push_back(dot.Find("onObj").IsActive() && !dot.Find("offObj").IsActive());
        return dots;
    };
    EXPECT_FALSE(app.IsEnabled("backButton"));
    EXPECT_EQ(lit(), std::vector({true, false, false, false}));
    for (int turn = 0; turn < 3; ++turn) app.Tap("nextButton");
    EXPECT_FALSE(app.IsVisible("nextButton"));
    EXPECT_EQ(lit(), std::vector({false, false, false, true}));
    app.Find("pageControl").As<PageControl>().SetPageControl(4);
    EXPECT_EQ(lit(), std::vector({false, false, false, true}));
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
