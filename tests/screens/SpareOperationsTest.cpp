#include "framework/popup/TextPopup.h"
#include "framework/storage/library/FileStorageUtil.h"
#include "framework/util/library/JsonUtil.h"
#include "framework/widgets/library/LoadAsyncSprite.h"
#include "framework/widgets/library/TransformExtension.h"
#include "screens/home/menu/library/TestController.h"
#include "server/library/ErrorCodeLists.h"
#include "server/library/ValidationException.h"
#include "tests/support/TestScene.h"

namespace velmor {
namespace {

struct TwoPictures : Component {
    Image first{this, "first"};
    Image second{this, "second"};
};

TEST(SpareOperations, EscapesJsonTextToPlainAscii) {
    EXPECT_EQ(JsonUtil::Escape("a\t\"\\/\x01\x7Fé"), R"(a\t\"\\/\u0001\u007F\u00E9)");
}

TEST(SpareOperations, MovesWidgetsAndFillsThemLater) {
    Sandbox sandbox;
    const auto& screen = OpenTestScene<TwoPictures>(
        sandbox, "Photo { id: first; width: 100; height: 100 }\nPhoto { id: second; width: 20; height: 20 }");
    screen.first.SetPosition({10, 20});
    TransformExtension::SwapPosition(screen.first, screen.second);
    TransformExtension::MoveLocalPositionY(screen.second, 5);
    TransformExtension::AddChild(screen.first, screen.second);
    EXPECT_EQ(screen.second.Position(), (Vector2{10, 25}));

    VelmorUtil::LoadAsyncSprite("Textures/Icons/close", screen.first, true);
    EXPECT_FALSE(screen.first.IsActive());
    sandbox.Step(2);
    EXPECT_TRUE(screen.first.IsActive() && screen.first.GetSprite());
}

TEST(SpareOperations, TheDevelopersSceneOffersToWipeTheData) {
    Sandbox sandbox;
    OpenTestScene<TestController>(sandbox, "Button { id: debugButton; width: 200; height: 100 }");
    TapWindow(50, 50);
    EXPECT_TRUE(TextPopup::Instance().IsOpen());
}

}  // namespace
}  // namespace velmor
