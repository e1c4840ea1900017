#include "framework/overlay/CanvasManager.h"
#include "framework/util/library/BuildManifest.h"
#include "framework/util/library/GlobalCoroutine.h"
#include "framework/widgets/library/DestroyInProduction.h"
#include "framework/widgets/library/ImageLocalized.h"
#include "framework/widgets/library/TitleScrollSnap.h"
#include "screens/shell/library/SceneDataTransfer.h"
#include "tests/support/Driver.h"

namespace velmor {
namespace {

template <class T>
T& Place(const QString& layout, const Widget& container = CanvasManager::GetCanvas(CanvasManager::Layer::High)) {
    return Engine::Instance().Persistent().Instantiate<T>(container, layout);
}

TEST(TitleScrollSnap, MovesItsBarAtTheEndsAndItsTitlesInBetween) {
    Driver app;
    auto& contents = Place<ScrollSnap>("ScrollSnap");
    auto& titles = Place<TitleScrollSnap>("ScrollSnap");
    for (ScrollSnap* pager : {&contents, static_cast<ScrollSnap*>(&titles)}) {
        pager->Root().Set("width", 750);
        for (int page = 0; page < 5; ++page) Place<Component>("Label", pager->Root().Content());
    }
    const Widget bar = Place<Component>("Divider").Root();
    titles.Follow(contents, bar);

    for (const auto& [page, barX, firstTitle] : {std::tuple(0, -250, 0), {1, 0, 0}, {3, 0, 2}, {4, 250, 2}}) {
        contents.SnapToIndex(page);
        app.Wait(0.5);
        EXPECT_FLOAT_EQ(bar.Position().x, barX) << page;
        EXPECT_EQ(titles.CurrentIndex(), firstTitle) << page;
    }
}

TEST(SpareComponents, CopeWithWhatIsMissingAndEndWithTheirScene) {
    Driver app;
    EXPECT_FALSE(BuildManifest::Load());
    Place<ImageLocalized>("Photo").key = "missing";
    EXPECT_FALSE(Place<DestroyInProduction>("Label").IsDestroyed());
    app.Configure([](Settings& settings) { settings.environment = "Production"; });
    EXPECT_TRUE(Place<DestroyInProduction>("Label").IsDestroyed());

    const auto endless = GlobalCoroutine::Go([]() -> Routine { co_await Until([] { return false; }); }());
    SceneDataTransfer::Instance().TransferScene("AboutApp");
    app.Step();
    EXPECT_EQ(app.Scene(), "AboutApp");
    EXPECT_FALSE(endless.IsRunning());
}

}  // namespace
}  // namespace velmor
