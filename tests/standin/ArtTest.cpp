#include <QImage>

#include <gtest/gtest.h>

#include "standin/art/Bundles.h"
#include "standin/art/Catalogue.h"
#include "standin/art/Pictures.h"
#include "tests/support/ShippedRows.h"

namespace standin::art {
namespace {

using velmor::ShippedRows;

// A path without a picture gives a null image, as there are no bytes to decode. Width 0 asks for
// the picture's own size.
QImage Drawn(const QString& path, int width = 0) {
    return QImage::fromData(DrawPicture(path, width).value_or(Picture{}).bytes);
}

TEST(Art, EveryKeyThatTheAppAsksForIsInExactlyOneBundle) {
    QStringList wanted = {"garage/stamp", "garage/carmodellogo", "ticket/tickets", "garage/lock_130x106.png",
                          "ticket/ticket_bgm_248x164.png"};
    for (const QString kind : {"namechange", "continue", "fulltune", "scrappedcard", "mile"})
        wanted << "ticket/freeticket_" + kind + "_528x246.png" << "ticket/freeticket_" + kind + "_248x164.png";
    // Ids start at 0 but file names at 1, so id 0 becomes garage/07_0001.png.
    for (int id = 0; id < stampCount; ++id) wanted << QString::asprintf("garage/07_%04d.png", id + 1);
    for (const auto& row : ShippedRows("car_models", 1)) wanted << "garage/" + row[6] + ".png";
    for (const auto& row : ShippedRows("license_materials", 1)) wanted << "license/" + row[2];
    for (const auto& material : RewardMaterials()) wanted << "license/" + material.fileName;
    for (const auto& row : ShippedRows("vote")) wanted << QString::asprintf("vote/%02d", row[0].toInt());
    for (const auto& row : ShippedRows("scratch_item"))
        wanted << QString::asprintf("scratch/%03d_%04d", row[1].toInt(), row[0].toInt());

    QStringList keys;
    for (const Bundle& bundle : ListBundles()) {
        keys << bundle.keys;
        EXPECT_FALSE(QImage::fromData(bundle.assets.front().draw(), "PNG").isNull()) << qPrintable(bundle.path);
    }
    // A count of 0 means that no bundle has the key, 2 that it is listed twice.
    for (const QString& key : wanted) EXPECT_EQ(keys.count("textures/" + key), 1) << qPrintable(key);
}

TEST(Art, ACarIsDrawnInItsColourAndShapeAtTheWidthAskedFor) {
    const QPoint door(170, 134);
    const QImage red = Drawn(CarPhotoPath(1, carColorCount, -1), 340);
    const QImage blue = Drawn(CarCutoutPath(1, 2), 340);
    // Stops on a wrong size, because the door's position only fits a picture of 340 by 192.
    ASSERT_EQ(red.size(), QSize(340, 192));
    EXPECT_GT(red.pixelColor(door).red(), 2 * red.pixelColor(door).blue());
    EXPECT_GT(blue.pixelColor(door).blue(), 2 * blue.pixelColor(door).red());
    EXPECT_EQ(blue.pixelColor(0, 0).alpha(), 0);
    EXPECT_NE(blue, Drawn(CarCutoutPath(16, 2), 340));

    EXPECT_EQ(Drawn(CarPhotoPath(9999, 0)).size(), QSize(1360, 768));
    // An oversized request is cut to 2048 pixels, not refused.
    EXPECT_EQ(Drawn(CarPhotoPath(1, 0), 1'000'000).width(), 2048);
}

TEST(Art, ABannerCarriesItsTitleAndOtherPathsHaveNoPicture) {
    const QImage banner = Drawn(BannerPath(BannerKind::Campaign, "冬の <マイル> 2倍?"));
    EXPECT_EQ(banner.size(), QSize(712, 240));
    // Proves that the title affects the drawing, which the size cannot show.
    EXPECT_NE(banner, Drawn(BannerPath(BannerKind::Campaign, "")));

    for (const char* path : {"", "cars/1-0-6.jpg", "cars/1-0.jpg", "cars/../1-0.png", "banners/5-QQ.jpg"})
        EXPECT_FALSE(DrawPicture(path)) << path;
}

}  // namespace
}  // namespace standin::art
