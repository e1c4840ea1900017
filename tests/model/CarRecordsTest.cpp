/*
 * Checks what the car, album and shop records derive from server values and from the master
 * tables. Records are built directly with only the fields that matter, and the tables they look
 * into are filled with ReplaceAll. Several tests ask the same record before and after its tables
 * are filled, so the order of these steps is part of the test.
 */
#include "model/master/MCarModel.h"
#include "model/master/MCourseTimeAttack.h"
#include "model/master/MIapItem.h"
#include "model/records/TAlbum.h"
#include "model/records/TCar.h"
#include "model/records/TCarDetail.h"
#include "tests/model/ModelFixture.h"

namespace velmor {
namespace {

using testing::ElementsAre;

class CarRecordsTest : public ModelFixture {};

TEST_F(CarRecordsTest, ExtremeServerValuesNeitherOverflowNorUpsetTheOrder) {
    const TCarDetail detail{.avatar_score = INT_MAX,
                            .avatar_expedition_score = INT_MAX,
                            .avatar_win_count = 2,
                            .avatar_stamp_sheet_count = INT_MAX};
    EXPECT_EQ(detail.AvatarScore(), 999'999);
    // The sum of INT_MAX and 2 does not fit an int, so it must be formed in a wider type or
    // limited before the cap of 999,999 applies.
    EXPECT_EQ(detail.AvatarTotalWinCount(), 999'999);
    EXPECT_EQ(detail.NextAvatarStampSheetCount(), 9'999);
    // The caps work only upwards: a negative value passes unchanged.
    EXPECT_EQ(TCarDetail{.basic_odometer = -5}.BasicOdometer(), -5);
    EXPECT_TRUE((TCar{.tune_power = INT_MAX, .tune_handling = 1}.IsFulltuneCar()));

    const CarDetailRecentData battle{.cars = {{.difference = INT_MAX}, {.difference = INT_MIN}, {.difference = 0}}};
    // Comparing by subtraction would overflow between INT_MIN and INT_MAX and could turn the order
    // round.
    EXPECT_THAT(Column(battle.GetCarsSortByDifference(), &CarDetailRecentCarData::difference),
                ElementsAre(INT_MIN, 0, INT_MAX));
    const CarDetailTimeAttackData record{.best_section_times = {{2'000'000'000}, {2'000'000'000}}};
    // The sections add up to 4,000,000,000 ms, more than an int holds: 66,666 minutes and 40
    // seconds.
    EXPECT_EQ(record.GetLogicallyBestTime(), "66666’40”000");
}

TEST_F(CarRecordsTest, ADistanceBecomesAWordFromAHundredMetres) {
    // Differences are in millimetres. The words begin at exactly 100,000 in either direction, and
    // one millimetre less still shows as a number.
    const std::pair<int, const char*> cases[] = {
        {99'999, "99.999m"}, {100'000, "Runaway win"}, {-100'000, "Outrun"}, {-1'500, "-1.500m"}, {0, "0.000m"}};
    for (const auto& [difference, text] : cases)
        EXPECT_EQ(CarDetailRecentCarData{.difference = difference}.GetDifferenceOnApp(), text);
}

TEST_F(CarRecordsTest, AChapterNeedsAllFiveEpisodes) {
    // Each chapter takes five bits, lowest first. 511 sets nine bits, which fills the first
    // chapter and leaves the second one episode short. 31 << 15 fills only the fourth.
    EXPECT_THAT(TCarDetail{.story_clear_bit = 511}.ChapterClearFlag(), ElementsAre(true, false, false, false));
    EXPECT_THAT(TCarDetail{.story_clear_bit = 31 << 15}.ChapterClearFlag(), ElementsAre(false, false, false, true));
    // Each call above logs two lines, so exactly the last four are compared. The bits are printed
    // lowest first, the reverse of the usual binary notation.
    EXPECT_THAT(LogLines().mid(LogLines().size() - 4),
                ElementsAre("clear Bit: 511 → 11111 11110 00000 00000", "True,False,False,False",
                            "clear Bit: 1015808 → 00000 00000 00000 11111", "False,False,False,True"));
}

TEST_F(CarRecordsTest, TheDetailDrawsOnTheMasters) {
    TCarDetail detail{.basic_visual_model_id = 3,
                      .basic_play_count = 200,
                      .time_attacks = {{.couse_id = 1}, {.couse_id = 9}, {.couse_id = 2}, {.couse_id = 1}}};
    // Without a master for the model, both answers fall back to fixed values instead of failing.
    EXPECT_EQ(detail.PlateNumber(), 0);
    EXPECT_EQ(detail.RemainingPlayToCustomColor(), -1);

    MCarModel::ReplaceAll(MCarModel{.visual_model_id = 3, .custom_body_color_flag = true, .displacement = 2600});
    MCourseTimeAttack::ReplaceAll({{.courseId = 2}, {.courseId = 0}, {.courseId = 1}});
    EXPECT_EQ(detail.PlateNumber(), 2600);
    // With 200 plays and 100 to go, the custom colour is reached at 300 plays.
    EXPECT_EQ(detail.RemainingPlayToCustomColor(), 100);
    // The result follows the order of the course masters: 2, then 1. Course 9 has no master and is
    // dropped, course 0 has no record, and the second record of course 1 is left out.
    EXPECT_THAT(Column(detail.TimeAttacks(), &CarDetailTimeAttackData::couse_id), ElementsAre(2, 1));
}

TEST_F(CarRecordsTest, AnAlbumPictureKnowsItsCarAndItsDaysLeft) {
    TAlbum picture{.car_id = 4, .timestamp = Noon};
    TCarDetail::ReplaceAll(WithId<TCarDetail>(4));
    // Picture and car both have an empty address here. Two empty addresses are equal but must not
    // count as a selected picture.
    EXPECT_FALSE(picture.isSelectedGarageCar());
    EXPECT_EQ(picture.GetImageUrl(300), "");

    picture.img_url = "p";
    TCarDetail::ReplaceById(WithId(4, TCarDetail{.basic_img_url = "p"}));
    TCar::ReplaceAll(WithId(4, TCar{.name = "Comet"}));
    EXPECT_TRUE(picture.isSelectedGarageCar());
    EXPECT_EQ(picture.carName(), "Comet");
    EXPECT_EQ(picture.GetImageUrl(300), "p?w=300");
    EXPECT_EQ(picture.GetImageUrl(-1), "p");

    // Whole days of age are taken from 14, so the fifteenth day gives -1. An age just short of a
    // day in the future still gives 14, as the division drops the fraction towards zero.
    for (const auto [age, daysLeft] : {std::pair{Day - 1, 14}, {Day, 13}, {15 * Day, -1}, {1 - Day, 14}}) {
        SetPhoneTime(Noon + age);
        EXPECT_EQ(picture.TimeLimitDay(), daysLeft);
    }
}

TEST_F(CarRecordsTest, TheShopPicksTheGradeOfACar) {
    using enum InAppItemType;
    MIapItem::ReplaceAll(
        {{.type = LoseCancel, .product_id = "cancel_c", .price = 3},
         {.type = LoseCancel, .product_id = "cancel_a", .price = 1},
         {.type = LoseCancel, .product_id = "cancel_b", .price = 2},
         {.type = Fulltune, .product_id = "tune_a", .sales_start_at = 1, .sales_end_at = Noon + 1, .price = 4},
         {.type = Fulltune, .product_id = "tune_b", .sales_start_at = 1, .price = 5}});
    EXPECT_THAT(MIapItem::GetPrices(LoseCancel), ElementsAre(1, 2, 3));
    // Full tune items come before lose cancel items, each group by rising price. An item without
    // an end of sale is listed as well.
    EXPECT_THAT(Column(MIapItem::GetAllType(), &MIapItem::price), ElementsAre(4, 5, 1, 2, 3));

    // The winning streak picks the grade: up to 20 the cheapest item, 21 to 50 the second, from 51
    // the third.
    for (const auto [wins, price] : {std::pair{20, 1}, {21, 2}, {50, 2}, {51, 3}})
        EXPECT_EQ(MIapItem::FindByTypeAndCar(LoseCancel, {.previous_consecutive_wins = wins}).value().price, price);
    // The full tune is on sale only above 30 points, so 30 itself is still refused.
    for (const auto [points, onSale] : {std::pair{20, false}, {30, false}, {31, true}})
        EXPECT_EQ(MIapItem::IsValidFulltuneSalesItem({.tune_power = points}), onSale);
}

}  // namespace
}  // namespace velmor
