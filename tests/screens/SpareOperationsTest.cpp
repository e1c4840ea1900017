/*
 * Covers small library helpers one by one: escaping JSON text, moving and painting widgets,
 * loading pictures late, and the developers' scene. Most tests open a scene from a few lines of
 * markup and a component whose widgets are bound to the ids in it, apply the helpers, and read the
 * result back from the widgets.
 */
#include "framework/popup/TextPopup.h"
#include "framework/storage/library/FileStorageUtil.h"
#include "framework/util/library/AnimatorEx.h"
#include "framework/util/library/JsonUtil.h"
#include "framework/util/library/SceneObjectExtension.h"
#include "framework/widgets/library/LoadAsyncSprite.h"
#include "framework/widgets/library/TransformExtension.h"
#include "screens/home/menu/library/TestController.h"
#include "server/library/ErrorCodeLists.h"
#include "server/library/ValidationException.h"
#include "tests/support/TestScene.h"

namespace velmor {
namespace {

// The names have to match the ids in the markup that the test opens.
struct TwoPictures : Component {
    Image first{this, "first"};
    Image second{this, "second"};
};

TEST(SpareOperations, EscapesJsonTextToPlainAscii) {
    // The slash stays as it is, while control characters, 0x7F and the accented letter become
    // four-digit escapes in capitals.
    EXPECT_EQ(JsonUtil::Escape("a\t\"\\/\x01\x7Fé"), R"(a\t\"\\/\u0001\u007F\u00E9)");
}

TEST(SpareOperations, MovesWidgetsAndFillsThemLater) {
    Sandbox sandbox;
    const auto& screen = OpenTestScene<TwoPictures>(
        sandbox, "Photo { id: first; width: 100; height: 100 }\nPhoto { id: second; width: 20; height: 20 }");
    screen.first.SetPosition({10, 20});
    // The first picture moves from (10, 20) to (0, 0) and the second takes its place; moved by 5
    // it stands at (10, 25). Its new parent lies at (0, 0), so that position still holds after it
    // becomes a child.
    TransformExtension::SwapPosition(screen.first, screen.second);
    TransformExtension::MoveLocalPositionY(screen.second, 5);
    TransformExtension::AddChild(screen.first, screen.second);
    EXPECT_EQ(screen.second.Position(), (Vector2{10, 25}));

    // The picture is hidden until its sprite has arrived, which takes a few steps.
    VelmorUtil::LoadAsyncSprite("Textures/Icons/close", screen.first, true);
    EXPECT_FALSE(screen.first.IsActive());
    sandbox.Step(2);
    EXPECT_TRUE(screen.first.IsActive() && screen.first.GetSprite());
}

struct Stage : Component {
    Widget box{this, "box"};
    Widget tint{this, "tint"};
    Widget fade{this, "fade"};
};

TEST(SpareOperations, PlacesStacksScalesAndPaintsWidgetsAsTheCanvasHasThem) {
    Sandbox sandbox;
    auto& stage = OpenTestScene<Stage>(sandbox, R"(
        Item { id: box; width: 100; height: 50; Rectangle { id: tint; width: 10; height: 10 } }
        NumberAnimation { id: fade; duration: 250 })");
    using namespace TransformExtension;

    SetPosition(stage.box, 100, 200);
    const PixelRect area = stage.box.ScreenRect();
    // Converts the centre of the box back from screen coordinates. It gives the position set
    // above, so that position refers to the centre and not to a corner.
    EXPECT_EQ(ScreenToWorldPoint({area.x + area.width / 2.f, area.y + area.height / 2.f}), (Vector2{100, 200}));
    SetLocalPositionZ(stage.box, 1);
    MoveLocalPositionZ(stage.box, 2);
    EXPECT_EQ(stage.box.Get("z").toFloat(), 3);
    SetLocalScaleX(stage.box, 2);
    AddLocalScaleY(stage.box, 0.5f);
    // Width and height share one scale: the 2 set through X and the 0.5 added through Y make 2.5.
    EXPECT_EQ(stage.box.Scale(), 2.5f);

    // The last argument extends the colour to the children, which is why the inner rectangle is
    // checked.
    SceneObjectExtension::SetMaterial(stage.box, Color::White(), true);
    EXPECT_EQ(stage.tint.ColorProperty("color"), Color::White());
    ChangeLayersRecursively(stage.box, CanvasManager::Layer::Highest);
    EXPECT_EQ(stage.box.Parent().Item(), CanvasManager::GetCanvas(CanvasManager::Layer::Highest).Item());
    // Only the box changes its parent; the rectangle inside moves along with it.
    EXPECT_EQ(stage.tint.Parent().Item(), stage.box.Item());
    // The markup gives 250 milliseconds and the result is in seconds.
    EXPECT_EQ(AnimatorEx::GetLength(stage.fade), 0.25f);

    // Keeps only a weak hold on the new child, so the test can see it expire without keeping it
    // alive.
    const auto row = stage.Instantiate<Component>(stage.box, "Label").Lifetime();
    DestroyChildren(stage.box);
    sandbox.Step();
    EXPECT_TRUE(row.expired());
    EXPECT_FALSE(stage.IsDestroyed());
}

TEST(SpareOperations, TheDevelopersSceneOffersToWipeTheData) {
    Sandbox sandbox;
    OpenTestScene<TestController>(sandbox, "Button { id: debugButton; width: 200; height: 100 }");
    // The point lies within the button of 200 by 100.
    TapWindow(50, 50);
    EXPECT_TRUE(TextPopup::Instance().IsOpen());
}

}  // namespace
}  // namespace velmor
