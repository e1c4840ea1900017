#include <QDirIterator>
#include <QSvgRenderer>

#include <gtest/gtest.h>

#include "platform/graphics/Sprite.h"
#include "tests/support/Sandbox.h"
#include "tests/support/ShippedRows.h"

namespace velmor {
namespace {

class Textures : public testing::Test {
    Sandbox sandbox;
};

TEST_F(Textures, EveryRowOfTheShippedTablesHasItsPictures) {
    QStringList wanted;
    for (const QString plate : {"NumberPlate/W_", "NumberPlate/G_", "NumberPlate/Y_"}) {
        for (const auto& row : ShippedRows("prefectures"))
            wanted << plate + "Location_" + row[0].rightJustified(2, '0');
        for (const auto& row : ShippedRows("car_models", 1)) wanted << plate + "Maker_" + row[1].rightJustified(2, '0');
    }
    for (const auto& row : ShippedRows("levels", 1)) {
        wanted << "Level/Rank_" + row[2];
        if (row[3] == "1") wanted << "Level/RankText_" + row[2];
    }
    for (const auto& row : ShippedRows("auramotif"))
        wanted << "AuraMotif/AuraMotif" + row[0].rightJustified(3, '0') + "_205x205";
    for (const auto& row : ShippedRows("course_timeAttack")) wanted << "CourseIcon/" + row[3];
    for (const auto& row : ShippedRows("area_avatar")) wanted << "CourseIcon/" + row[4];
    for (const auto& row : ShippedRows("user_icon")) wanted << "UserIcon/" + row[2];
    for (const auto& row : ShippedRows("bgm_category")) wanted << "Jacket/Jacket_category_" + row[0];

    for (const QString& path : wanted) EXPECT_TRUE(Sprite::TryLoad("Textures/" + path)) << qPrintable(path);
}

// What Qt cannot read in an SVG file is logged as a defect, which fails the test too.
TEST_F(Textures, EveryPictureDrawsSomething) {
    const Bitmap blank = Bitmap::Filled(24, 24, Color::Clear());
    QDirIterator files(":/Textures", {"*.svg"}, QDir::Files, QDirIterator::Subdirectories);
    ASSERT_TRUE(files.hasNext());
    while (files.hasNext()) {
        const QString path = files.next().mid(2).section('.', 0, -2);
        EXPECT_FALSE(Sprite::Load(path).Render(24, 24) == blank) << qPrintable(path);
    }
}

// The size of a picture is read from its root element alone where that can be done; it must be what the full reader
// gives, which places and scales it.
TEST_F(Textures, EveryPictureHasTheSizeThatItsFileGives) {
    QDirIterator files(":/Textures", {"*.svg"}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        const QSize size = QSvgRenderer(file).defaultSize();
        const Vector2 read = Sprite::Load(file.mid(2).section('.', 0, -2)).Size();
        EXPECT_EQ(QSize(qRound(read.x), qRound(read.y)), size) << qPrintable(file);
    }
}

}  // namespace
}  // namespace velmor
