#include "framework/overlay/CanvasManager.h"
#include "framework/util/library/BuildManifest.h"
#include "framework/util/library/GlobalCoroutine.h"
#include "framework/widgets/library/ButtonInteractable.h"
#include "framework/widgets/library/ChildrenContensScrollRect.h"
#include "framework/widgets/library/ContactEventSender.h"
#include "framework/widgets/library/ContentsScrollRect.h"
#include "framework/widgets/library/ContentsScrollSnap.h"
#include "framework/widgets/library/DestroyInProduction.h"
#include "framework/widgets/library/ImageLocalized.h"
#include "framework/widgets/library/TitleScrollView.h"
#include "platform/engine/Child.h"
#include "screens/shell/library/SceneDataTransfer.h"
#include "tests/support/Driver.h"
#include "tests/support/TestScene.h"

namespace velmor {
namespace {

template <class T>
T& Place(const QString& layout, const Widget& container = CanvasManager::GetCanvas(CanvasManager::Layer::High)) {
    return Engine::Instance().Persistent().Instantiate<T>(container, layout);
}

/// Five pages under a bar of their five titles, as a screen lays them out.
struct TitledPages : Component {
    Child<ContentsScrollSnap> contents{this, "contents"};
    Child<ContentsScrollRect> rect{this, "contents"};
    Child<TitleScrollSnap> titleSnap{this, "titleBar"};
    Child<TitleScrollView> titleView{this, "titleBar"};

    void Awake() override { contents->titleScrollSnap = &*titleSnap; }
};

TEST(TitleScrollSnap, MovesItsBarAtTheEndsAndItsTitlesInBetween) {
    Driver app;
    auto& screen = Place<TitledPages>("TitledPager");
    screen.Root().SetSize({750, 1000});
    for (const char* title : {"Engine", "Tyres and wheels", "Body", "Paint", "Plate"}) {
        Place<Component>("Label", screen.titleSnap->Root().Content()).Root().Set("text", title);
        Place<Component>("TutorialPage", screen.contents->Root().Content());
    }
    app.Settle();
    const Widget bar = screen.titleSnap->Root().Find("focusBar");
    ASSERT_EQ(screen.rect->titleObject.Item(), screen.titleSnap->Root().Item());
    const auto opacities = [&] {
        std::vector<float> all;
        for (const Widget& title : screen.titleView->TitleTexts()) all.push_back(title.Alpha());
        return all;
    };
    EXPECT_FLOAT_EQ(bar.Get("xScale").toFloat(), 1);

    // Each drag arrives at the title bar twice, by the content's scroll view and by its pager, and counts once.
    for (const auto& [page, barX, firstTitle] : {std::tuple(1, 0, 0), {2, 0, 1}, {3, 0, 2}, {4, 250, 2}}) {
        app.Drag("TitledPager/contents", {{0.7, 0.5}, {0.4, 0.5}});
        EXPECT_EQ(screen.contents->CurrentIndex(), page);
        EXPECT_EQ(screen.titleSnap->titlePageIndex(), page);
        EXPECT_FLOAT_EQ(bar.Position().x, barX) << page;
        EXPECT_EQ(screen.titleSnap->CurrentIndex(), firstTitle) << page;
        EXPECT_FLOAT_EQ(opacities()[page], 1) << page;
    }
    EXPECT_FLOAT_EQ(bar.Get("xScale").toFloat(), 1);

    app.Drag("TitledPager/contents", {{0.4, 0.5}, {0.7, 0.5}});
    const float titleWidth = screen.titleView->TitleText(3).Get("implicitWidth").toFloat();
    EXPECT_FLOAT_EQ(bar.Get("xScale").toFloat(), (titleWidth + TitleScrollSnap::focusBarMargin) / 250);
}

/// A vertical list on a pager's second page.
struct ListOnAPage : Component {
    Child<ScrollSnap> pager{this, "pager"};
    Child<ChildrenContensScrollRect> list{this, "list"};
};

TEST(ChildrenContensScrollRect, HandsASidewaysDragToThePagerAroundIt) {
    Driver app;
    auto& screen = OpenTestScene<ListOnAPage>(app, R"(
        ScrollSnap {
            id: pager
            width: 750
            height: 800
            startingIndex: 1
            Item {}
            ScrollList { id: list; height: 800 }
            Item {}
        })");
    EXPECT_EQ(screen.pager->CurrentIndex(), 1);

    PointerEventData data{.position = {390, 400}, .pressPosition = {400, 400}, .delta = {-10, 1}, .clickTime = 1};
    const Widget list = app.Find("list");
    DragReceiver::Execute(list, DragReceiver::Stage::BeginDrag, data);
    EXPECT_TRUE(screen.list->routeToParent);
    for (const float x : {410.f, 200.f}) {
        data.position.x = x;
        DragReceiver::Execute(list, DragReceiver::Stage::Drag, data);
    }
    DragReceiver::Execute(list, DragReceiver::Stage::EndDrag, data);
    app.Settle();
    // The step back over the starting point was dropped; the long one turned the page.
    EXPECT_EQ(screen.pager->CurrentIndex(), 2);
    EXPECT_FALSE(screen.list->routeToParent);
}

TEST(ButtonInteractable, DimsTheCaptionFromTheNextFrameAndGivesBackItsOwnAlpha) {
    Driver app;
    const Widget button = OpenTestScene<ButtonInteractable>(app, R"(
        Rectangle { color: "red" }
        Item { Label { id: caption; text: "Go"; color: Qt.rgba(0.2, 0.4, 0.6, 0.6) } })")
                              .Root();
    const auto alpha = [&] { return app.Find("caption").As<Text>().GetColor().a; };
    EXPECT_FLOAT_EQ(alpha(), 0.6);

    button.SetInteractable(false);
    EXPECT_FLOAT_EQ(alpha(), 0.6);
    app.Step();
    EXPECT_FLOAT_EQ(alpha(), 64.0F / 255);
    EXPECT_FLOAT_EQ(app.Find("caption").As<Text>().GetColor().b, 0.6);

    button.SetInteractable(true);
    app.Step();
    EXPECT_FLOAT_EQ(alpha(), 0.6);
}

TEST(GlobalCoroutine, StepsItsRoutineEachFrameWhateverItWaitsFor) {
    Driver app;
    int steps = 0;
    const auto counting = GlobalCoroutine::Go([](int& steps) -> Routine {
        for (;; ++steps) co_await Seconds(60);
    }(steps));
    for (int frame = 1; frame <= 3; ++frame) {
        app.Step();
        EXPECT_EQ(steps, frame);
    }

    const auto brief = GlobalCoroutine::Go([]() -> Routine { co_await Seconds(60); }());
    app.Step();
    EXPECT_FALSE(brief.IsRunning());
    EXPECT_EQ(Engine::Instance().FindAll<GlobalCoroutine>().size(), 1);

    SceneDataTransfer::Instance().TransferScene("AboutApp");
    app.Step();
    EXPECT_EQ(app.Scene(), "AboutApp");
    EXPECT_FALSE(counting.IsRunning());
}

/// Counts what enters.
struct Target : Component, TriggerReceiver {
    void OnTriggerEnter(const Widget& other) override { entered.push_back(other.Get("text").toString()); }
    std::vector<QString> entered;
};

TEST(SpareComponents, CopeWithWhatIsMissingAndEndWithTheirScene) {
    Driver app;
    EXPECT_FALSE(BuildManifest::Load());
    Place<ImageLocalized>("Photo").key = "missing";
    EXPECT_FALSE(Place<DestroyInProduction>("Label").IsDestroyed());
    app.Configure([](Settings& settings) { settings.environment = "Production"; });
    EXPECT_TRUE(Place<DestroyInProduction>("Label").IsDestroyed());

    auto& sender = Place<ContactEventSender>("Label");
    auto& target = Place<Target>("Label");
    const Widget ball = Place<Component>("Label").Root();
    ball.Set("text", "ball");
    sender.OnTriggerEnter(ball);
    sender.receiver = target.Root();
    sender.OnTriggerEnter(ball);
    EXPECT_EQ(target.entered, std::vector<QString>{"ball"});
}

}  // namespace
}  // namespace velmor
