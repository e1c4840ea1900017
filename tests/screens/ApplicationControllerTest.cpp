/*
 * Checks what ClearCache removes and in which order. The order can't be seen afterwards, so a log
 * handler looks at what still exists at the moment a removal is logged.
 */
#include "framework/loaders/BundleCache.h"
#include "framework/storage/LocalPrefs.h"
#include "model/master/MCarPower.h"
#include "platform/device/Files.h"
#include "platform/device/Folders.h"
#include "screens/shell/ApplicationController.h"
#include "screens/shell/SceneData.h"
#include "tests/support/Sandbox.h"
#include "tests/support/TestSettings.h"

namespace velmor {
namespace {

using testing::ElementsAre;

// Sandbox is a base here, not a member, so the test can set onLogged and read LogLines directly.
class ApplicationControllerTest : public testing::Test, public Sandbox {
protected:
    ApplicationControllerTest() { InstallTestSettings(*this); }
};

TEST_F(ApplicationControllerTest, ClearCacheTakesTheBundlesAndTablesBeforeThePicturesAndTheSceneData) {
    const QString bundles = Folders::Cache() + "/__AssetBundles";
    const QString pictures = Folders::Cache() + "/__ImageCache";
    BundleCache::Write({.path = "cars/one", .hash = QString(32, 'a')}, "bundle");
    Files::Write(pictures + "/picture.png", "picture");
    LocalPrefs::SetImage(Bitmap::Filled(1, 1, Color::White()), "licence");
    MCarPower::ReplaceAll({MCarPower{.power = 300}});
    SceneData::SetData("carId", 7);

    // What is still there when the tables go.
    QStringList left;
    // Bundles must be gone by the first "Removed: " line while the other three remain. The match
    // is exact, so a second such line with something still left would add repeats and fail.
    onLogged = [&](const QString& line) {
        if (!line.startsWith("Removed: ")) return;
        if (Files::Exists(bundles)) left << "bundles";
        if (Files::Exists(pictures)) left << "pictures";
        if (LocalPrefs::ExistsImage("licence")) left << "licence";
        if (SceneData::HasKey("carId")) left << "scene data";
    };
    ApplicationController::ClearCache();
    EXPECT_EQ(LogLines().back(), "Clear Cache ALL");

    EXPECT_THAT(left, ElementsAre("pictures", "licence", "scene data"));
    EXPECT_FALSE(Files::Exists(pictures) || LocalPrefs::ExistsImage("licence") || SceneData::HasKey("carId"));
    // The handler doesn't look at the tables; their removal is checked only here, at the end.
    EXPECT_FALSE(MCarPower::Exists());
}

}  // namespace
}  // namespace velmor
