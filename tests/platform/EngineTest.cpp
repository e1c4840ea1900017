/*
 * Drives the engine frame by frame and checks the order of component hooks, the life of routines,
 * lazy creation, compiled layout folders and the shared controls. Sandbox advances frames and
 * time, while Driver acts as a player who taps, drags and types. Recorder writes its hooks into
 * one app-wide list, which tests compare as a whole, so a missing, extra or misplaced hook fails
 * them.
 */
#include <QDir>
#include <QTemporaryDir>

#include "platform/core/Resources.h"
#include "platform/engine/Engine.h"
#include "platform/engine/LazyChild.h"
#include "platform/engine/LazyWidget.h"
#include "platform/engine/Screen.h"
#include "platform/engine/widgets/InputField.h"
#include "platform/engine/widgets/Slider.h"
#include "platform/engine/widgets/Text.h"
#include "platform/engine/widgets/ToggleGroup.h"
#include "tests/support/Driver.h"
#include "tests/support/TestScene.h"

namespace velmor {
namespace {

using testing::ElementsAre;

struct Recorder : Component {
    // The list is kept apart from the component, so it can still be read after the component is
    // destroyed.
    static QStringList& Hooks() { return AppWide<QStringList>(); }

    void Awake() override { Hooks() << "create"; }
    void OnEnable() override { Hooks() << "enable"; }
    void Start() override { Hooks() << "start"; }
    void Update() override { Hooks() << "update"; }
    void LateUpdate() override { Hooks() << "late"; }
    void OnDisable() override { Hooks() << "disable"; }
    void OnDestroy() override { Hooks() << "destroy"; }
};

/// A handle to a shared control that stands alone on the screen.
template <class Handle>
Handle Place(const QString& control) {
    const Widget widget =
        Engine::Instance().Persistent().Instantiate<Component>(Screen::Instance().Overlay(0), control).Root();
    // Outside its usual layout a control needs a width of its own for taps and drags to land on.
    widget.Set("width", 600);
    return widget.As<Handle>();
}

TEST(Engine, RunsTheHooksInOrder) {
    Sandbox sandbox;
    Component& component = Engine::Instance().SceneServices().Add<Recorder>();
    sandbox.Step();
    component.Destroy();
    sandbox.Step();
    // The first step covers everything from create to late. By the end of the second, disable has
    // run before destroy.
    EXPECT_THAT(Recorder::Hooks(), ElementsAre("create", "enable", "start", "update", "late", "disable", "destroy"));
}

TEST(Engine, ARoutineEndsAndCleansUpWithItsOwnerEvenFromInside) {
    Sandbox sandbox;
    Component& owner = Engine::Instance().SceneServices().Add<Component>();
    // A weak pointer watches the routine's local without keeping it alive, so it expires only if
    // the routine's frame is really freed.
    std::weak_ptr<int> local;
    QStringList reached;
    owner.Run([&]() -> Routine {
        const auto held = std::make_shared<int>();
        local = held;
        reached << "at once";
        co_await Seconds(1);
        // Destroying the owner from inside does not cut the routine off in mid-statement. It runs
        // on to its next co_await and is not resumed after that, so "too far" is not reached.
        owner.Destroy();
        reached << "after destroying";
        co_await NextFrame();
        reached << "too far";
    });
    // At 0.9 seconds the routine still waits for its first second. The next wait goes past that
    // second and leaves time for frames in which a surviving routine would go on.
    sandbox.Wait(0.9);
    EXPECT_EQ(reached.size(), 1);
    sandbox.Wait(1);
    EXPECT_THAT(reached, ElementsAre("at once", "after destroying"));
    EXPECT_TRUE(local.expired());
}

TEST(Engine, MakesWhatALoaderHoldsOnlyWhenCodeFirstUsesIt) {
    struct Later : Component {
        LazyWidget<Text> caption{this, "captionLoader"};
        LazyChild<Recorder> view{this, "viewLoader"};
    };
    Sandbox sandbox;
    Later& scene = OpenTestScene<Later>(sandbox, R"(
        Loader { id: captionLoader; active: false; visible: active; sourceComponent: Text {} }
        Loader { id: viewLoader; anchors.fill: parent; active: false; sourceComponent: Item { visible: false } })");
    // A QML Loader has a null item until it is active, so this tells whether its content exists
    // without touching the lazy members, which would create it.
    const auto made = [&](const QString& loader) {
        return scene.Root().Find(loader).Get("item").value<QObject*>() != nullptr;
    };
    // Running a frame must not create anything by itself.
    sandbox.Step();
    EXPECT_FALSE(made("captionLoader"));
    EXPECT_FALSE(made("viewLoader"));
    EXPECT_TRUE(Recorder::Hooks().isEmpty());

    // The arrow operator is the first use and makes the text. The loader's visibility follows its
    // active state, so the caption shows at once.
    scene.caption->SetText("Made now");
    EXPECT_TRUE(made("captionLoader"));
    EXPECT_TRUE(scene.caption->IsActive());
    EXPECT_EQ(scene.caption->Get("text").toString(), "Made now");

    scene.view->SetActive(true);
    sandbox.Step();
    scene.view->SetActive(false);
    // Hiding only disables the view. It stays made, hence no "destroy".
    EXPECT_THAT(Recorder::Hooks(), ElementsAre("create", "enable", "start", "update", "late", "disable"));
}

TEST(Engine, KeepsTheLayoutsThatItCompiledApartForEachBuild) {
    const QTemporaryDir base;
    ASSERT_TRUE(QDir(base.path()).mkpath("an-earlier-build/nested"));
    QFile loose(base.filePath("layout-of-an-earlier-build.qmlc"));
    ASSERT_TRUE(loose.open(QIODevice::WriteOnly));
    loose.close();

    // The call also clears the base folder of what other builds left, nested folders and loose
    // files alike.
    const QString folder = Resources::CompiledLayoutsFolder(base.path());
    EXPECT_EQ(QFileInfo(folder).absolutePath(), QFileInfo(base.path()).absoluteFilePath());
    EXPECT_FALSE(QDir(base.path()).exists("an-earlier-build"));
    EXPECT_FALSE(loose.exists());
    // Only the path is returned, so the test makes the folder itself. A second call must then
    // spare it, or each start would lose the current build's layouts.
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_EQ(Resources::CompiledLayoutsFolder(base.path()), folder);
    EXPECT_TRUE(QDir(folder).exists());
}

TEST(Engine, AMissingIdOrLayoutIsADefectAndNoCrash) {
    struct View : Component {
        Text required{this, "nowhere"};
        Text optional{this, "elsewhere", Presence::Optional};
    };
    Driver app;
    auto& view = Engine::Instance().Persistent().Instantiate<View>(Screen::Instance().Overlay(0), "NoSuchLayout");
    // Setting text on a widget that was not found has to do nothing. The mistake is reported as a
    // defect instead.
    view.required.SetText("Nobody sees this");
    EXPECT_TRUE(app.TakeDefect("nowhere"));
    EXPECT_TRUE(app.TakeDefect("NoSuchLayout"));
}

TEST(Controls, ReportWhatThePlayerDoesAndNotWhatTheCodeSets) {
    Driver app;
    std::vector<int> chosen;
    const auto tabs = Place<ToggleGroup>("Tabs");
    tabs.Set("keys", QStringList{"yes", "no", "cancel"});
    tabs.AddListener(Callback<int>::Unowned([&](int index) { chosen.push_back(index); }));
    // The second tap on tab 2 changes nothing and is not reported. SetIndex(1) is silent too, but
    // it moves the choice, so the last tap on tab 0 counts again: 2, 0, 0.
    for (const char* tab : {"Tabs/2", "Tabs/2", "Tabs/0"}) app.Tap(tab);
    tabs.SetIndex(1);
    EXPECT_TRUE(app.IsOn("Tabs/1"));
    app.Tap("Tabs/0");
    EXPECT_THAT(chosen, ElementsAre(2, 0, 0));

    const auto slider = Place<Slider>("Slider");
    // Points are fractions of the control: from near its left end to its right edge, at half
    // height.
    app.Drag("Slider", {{0.05, 0.5}, {1, 0.5}});
    EXPECT_FLOAT_EQ(slider.Value(), 1);

    const auto field = Place<InputField>("TextField");
    field.SetText("old");
    // Typing replaces the old text and does not append to it.
    app.Type("TextField", "カナタ");
    EXPECT_EQ(field.GetText(), "カナタ");
}

}  // namespace
}  // namespace velmor
