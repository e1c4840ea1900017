/*
 * Checks how table text is parsed, how display values are derived from rows, and what the shipped
 * tables contain. Tests on the first fixture put in the rows they need by hand; tests on the
 * second find the local tables already loaded when their body starts, and compare lookups with
 * known rows. Several assertions pin the data and not the code, such as distinct ids or sorted
 * regions, so an edit to a shipped table can fail here by itself.
 */
#include <set>

#include "framework/config/VelmorBgm.h"
#include "model/UserBasic.h"
#include "model/master/CsvLoader.h"
#include "model/master/LocalDatabase.h"
#include "model/master/MAreaAvatar.h"
#include "model/master/MAuraMotif.h"
#include "model/master/MBgm.h"
#include "model/master/MBgmCategory.h"
#include "model/master/MCarModel.h"
#include "model/master/MCarPower.h"
#include "model/master/MCourseTimeAttack.h"
#include "model/master/MLevel.h"
#include "model/master/MPrefectures.h"
#include "model/master/MScratchItem.h"
#include "model/master/MUserIcon.h"
#include "model/master/MVote.h"
#include "model/records/TLicenseMaterial.h"
#include "model/records/TPurchasedBgm.h"
#include "platform/core/Resources.h"
#include "tests/model/ModelFixture.h"

namespace velmor {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class MasterTablesTest : public ModelFixture {};

// Loading happens in the constructor, so the messages it logs are already there when a test body
// reads LogLines.
class ShippedTablesTest : public ModelFixture {
protected:
    ShippedTablesTest() { LocalDatabase::CreateAllLocalDatabase(); }

    // A set drops repeats, so the sizes match just when no two values are equal: {1, 2, 1} gives 2
    // against 3. An empty list passes.
    template <class T>
    static bool AreDistinct(const std::vector<T>& values) {
        return std::set(values.begin(), values.end()).size() == values.size();
    }
};

TEST_F(MasterTablesTest, ATableTextSkipsItsHeaderAndShortLines) {
    const auto rows = CsvLoader::ParseTsv("t", "\nheader\r\n1\ta\r\n2\n-3\tb\tmore\n\n", 1);

    ASSERT_EQ(rows.size(), 2u);
    EXPECT_THAT(rows[0].cells, ElementsAre("1", "a"));
    EXPECT_EQ(rows[1].Int(0), -3);
    EXPECT_THAT(LogLines().filter("Inport TSV"),
                ElementsAre("Inport TSV t: Skip line 2 because of lack of columns. String: 2",
                            "Inport TSV t: Skip line 4 because of lack of columns. String: "));
    // A header with nothing below it is a valid, empty table and does not throw.
    EXPECT_THAT(CsvLoader::ParseTsv("t", "header", 1), IsEmpty());
    // Cell 1 holds "a", which is no number, and cell 2 does not exist in a row of two. Both raise
    // the same error type.
    EXPECT_THROW(rows[0].Int(1), TsvError);
    EXPECT_THROW(rows[0].Text(2), TsvError);
}

TEST_F(MasterTablesTest, AFaultyTextLeavesTheTableAsItWas) {
    // Row 77 is a marker. If it outlives both failed loads, a load that throws has neither cleared
    // the table nor left part of the new rows in it.
    MCarPower::ReplaceAll(WithId<MCarPower>(77));
    EXPECT_THROW(MCarPower::LoadFromTsv("Tsv/none"), TsvError);
    EXPECT_THROW(MCarPower::LoadFromTsv("Tsv/auramotif"), TsvError);
    EXPECT_THAT(Ids(MCarPower::GetAll()), ElementsAre(77));
}

TEST_F(MasterTablesTest, TheMakerFilterListsEachModelOnceWithinItsMaker) {
    const auto model = [](int maker, int id, bool timeAttack) {
        return MCarModel{.maker_id = maker, .model_id = id, .taRanking_filter_flag = timeAttack};
    };
    // With no rows the filter still returns one entry, with maker -1, so callers do not get an
    // empty list.
    EXPECT_THAT(Column(MCarModel::MakerFilterCarModels(RankingType::Timeattack), &MakerFilter::maker_id),
                ElementsAre(-1));

    // The pair (1, 2) appears twice and must be listed once, while model 2 also belongs to maker 2
    // and must stay there: repeats are dropped per maker, not across the whole list.
    MCarModel::ReplaceAll(
        {model(1, 1, true), model(1, 2, false), model(1, 2, false), model(2, 2, false), model(2, 3, false)});
    const auto makers = MCarModel::MakerFilterCarModels(RankingType::GhostCompetition);
    ASSERT_EQ(makers.size(), 2u);
    EXPECT_THAT(Column(makers[0].carModels, &MCarModel::model_id), ElementsAre(1, 2));
    EXPECT_THAT(Column(makers[1].carModels, &MCarModel::model_id), ElementsAre(2, 3));
    // Just (1, 1) carries the time attack flag, so maker 2 disappears from this ranking's filter
    // altogether.
    EXPECT_THAT(Column(MCarModel::MakerFilterCarModels(RankingType::Timeattack), &MakerFilter::maker_id),
                ElementsAre(1));
}

TEST_F(MasterTablesTest, HandlingFollowsTheLeadOverPower) {
    // The word depends on handling minus the power of 10: -7 is Dangerous, -6 to -3 Drift, -2 to 2
    // Balanced, 3 to 6 Grip and 7 High grip. The pairs sit on both sides of each border. INT_MIN
    // guards the subtraction, which would overflow in plain int and could turn a huge deficit into
    // a lead.
    const std::pair<int, const char*> cases[] = {{3, "Dangerous"}, {4, "Drift"},      {7, "Drift"},
                                                 {8, "Balanced"},  {12, "Balanced"},  {13, "Grip"},
                                                 {16, "Grip"},     {17, "High grip"}, {INT_MIN, "Dangerous"}};
    for (const auto& [handling, word] : cases) EXPECT_EQ(MCarModel::GetCornering(10, handling), word) << handling;
}

TEST_F(ShippedTablesTest, EveryLineLoads) {
    const QStringList paths = Resources::List("Tsv");
    EXPECT_EQ(paths.size(), 13);
    // Each table skips only the empty line after its last.
    const QStringList skipped = LogLines().filter("Inport TSV");
    // The total alone could hide one table with two skipped lines and another with none; the check
    // on the ending shows that the text of each skipped line was empty.
    EXPECT_EQ(skipped.size(), paths.size());
    for (const QString& line : skipped) EXPECT_TRUE(line.endsWith("String: ")) << line.toStdString();
    for (const QString& path : paths) {
        // An empty last cell would be trimmed away, and its line with it.
        const QString text = Resources::LoadText(path).value();
        // Slicing at the trimmed length leaves the whitespace at the end, given that the text
        // starts with none. A tab in there means that the last row ends in an empty cell.
        EXPECT_FALSE(text.sliced(text.trimmed().size()).contains('\t')) << path.toStdString();
    }
    for (const int count : {MAreaAvatar::Count(), MAuraMotif::Count(), MBgm::Count(), MCarPower::Count(),
                            MScratchItem::Count(), MUserIcon::Count()})
        EXPECT_GT(count, 0);

    // Clearing also removes the licence materials, although they are a record type. A name lookup
    // on a cleared table gives an empty string and does not throw.
    LocalDatabase::ClearAllLocalDatabase();
    EXPECT_FALSE(MCarModel::Exists() || MScratchItem::Exists() || TLicenseMaterial::Exists());
    EXPECT_EQ(MPrefectures::PrefectureNameById(1), "");
}

TEST_F(ShippedTablesTest, HoldWhatTheCodeReliesOn) {
    // Two rows share visual model 6, and the second argument of GetModelName picks between them: 1
    // gives the first, 0 the second. The time attack filter takes the first. The assertion on the
    // logo names stops the test before twins is indexed if the rows change.
    const auto twins = Where(MCarModel::GetAll(), [](const MCarModel& row) { return row.visual_model_id == 6; });
    ASSERT_THAT(Column(twins, &MCarModel::logo_file_name), ElementsAre("02_0007", "02_0008"));
    EXPECT_EQ(MCarModel::GetModelName(6, 1), twins[0].model_name2);
    EXPECT_EQ(MCarModel::GetModelName(6, 0), twins[1].model_name2);
    EXPECT_EQ(MCarModel::FindModelNameForTimeAttackFilter(6), twins[0].model_name2);

    // A maker or category listed twice would show up as two separate groups in the filter.
    EXPECT_TRUE(AreDistinct(Column(MCarModel::MakerFilterCarModels(RankingType::Tamvale), &MakerFilter::maker_id)));
    EXPECT_TRUE(AreDistinct(Column(MVote::CategoryFilterVotes(), &CategoryFilter::category_id)));
    EXPECT_TRUE(AreDistinct(Ids(MVote::GetAll())));
    EXPECT_TRUE(AreDistinct(Column(TLicenseMaterial::GetAll(), &TLicenseMaterial::material_id)));

    EXPECT_FALSE(MLevel::IsLevelC3OrHigher(1));
    // The row count is passed as the highest level, which fits levels numbered from 1 without
    // gaps.
    EXPECT_TRUE(MLevel::IsLevelC3OrHigher(MLevel::Count()));
    EXPECT_TRUE(MCourseTimeAttack::FindByCourseId(0));

    const auto regions = Column(MPrefectures::GetAll(), &MPrefectures::categoryId);
    EXPECT_EQ(regions.size(), 47u);
    // Sorted region ids mean that the prefectures of one region stand next to each other in the
    // table.
    EXPECT_TRUE(std::ranges::is_sorted(regions));
    EXPECT_THAT(Column(MPrefectures::GetAll(), &MPrefectures::CategoryName), Each(Not(QString())));

    const auto defaultTracks = Column(MBgm::FindDefaultBgm(), &MBgm::asssetBundleName);
    // This runs one way: each built-in file needs a default row, but the table may have more
    // default tracks than there are built-in files.
    for (const char* builtIn : VelmorBgm::bgmFileNames) EXPECT_THAT(defaultTracks, testing::Contains(builtIn));

    for (const int type : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 99}) {
        EXPECT_THAT(TLicenseMaterial::FindByMaterialType(MaterialType{type}), Not(IsEmpty())) << type;
        EXPECT_NE(TLicenseMaterial::GetCatogoryName(MaterialType{type}), "") << type;
    }

    // Car parts are counted, not looked up, so they need no row.
    const auto categories = Column(MScratchItem::GetAll(), &MScratchItem::category);
    for (const int category : {15, 17, 27, 201, 400})
        EXPECT_THAT(categories, testing::Contains(ScratcCategory{category}));
}

TEST_F(ShippedTablesTest, AnswerLookUpsAndFallBackForUnknownIds) {
    EXPECT_EQ(MCarModel::GetPowerAndCornering(1, 0, 0, 0), "280 HP / Balanced");
    // Handling 5 against power 2 is a lead of 3, the lowest that counts as Grip. For the unknown
    // model -1 below, just the horsepower becomes a dash; the handling word is still worked out.
    EXPECT_EQ(MCarModel::GetPowerAndCornering(1, 0, 2, 5), "360 HP / Grip");
    EXPECT_EQ(MCarModel::GetPowerAndCornering(-1, 0, 0, 0), "- HP / Balanced");
    EXPECT_EQ(MCarModel::GetMakerId(-1, 0), -1);
    EXPECT_EQ(MLevel::GetLevelBgResourceFilePath(2), "Textures/Level/Rank_C");
    EXPECT_EQ(MAreaAvatar::GetAreaIconResourceFilePath(1), "Textures/CourseIcon/Area_01");
    EXPECT_EQ(MCourseTimeAttack::GetCourseIconResourceFilePath(-1), "");
    EXPECT_EQ(MPrefectures::PrefectureNameById(1), "北海道");
    // 48 is one more than the number of rows. A loaded table answers with a dash, unlike the empty
    // string of a cleared one.
    EXPECT_EQ(MPrefectures::PrefectureNameById(48), "ー");
    // The parser splits its text at line breaks, so the real ones expected here have to be put in
    // after the split.
    EXPECT_EQ(MVote::FindById(1).value().description, "Engine: 3.0 L I6\nPower: 380 HP\nDrive: FR");
    EXPECT_THAT(Ids(MBgmCategory::GetPossessenCategory()), ElementsAre(1, 2, 3));

    // The icon rows share row id 1, so that id cannot tell them apart; lookups go by icon id.
    EXPECT_THAT(Ids(MUserIcon::GetAll()), Each(1));
    EXPECT_EQ(MUserIcon::GetAllWithRemove().front().file_name, "00");
    EXPECT_FALSE(MUserIcon::FindByIconId(0));

    // Track 1 counts as owned before any purchase is stored here, while track 6 needs a purchase
    // row.
    EXPECT_TRUE(TPurchasedBgm::haveBgm(1));
    EXPECT_FALSE(TPurchasedBgm::haveBgm(6));
    TPurchasedBgm::ReplaceAll(WithId<TPurchasedBgm>(6));
    EXPECT_TRUE(TPurchasedBgm::haveBgm(6));
}

TEST_F(ShippedTablesTest, MaterialsAreNewUntilSeenAndMergeByTheirOwnId) {
    // This is a copy, so its ids remain usable after the table is rebuilt below.
    const auto fresh = FirstWhere(TLicenseMaterial::GetAll(), &TLicenseMaterial::is_new).value();
    EXPECT_TRUE(TLicenseMaterial::ContainNewMaterial(fresh.material_type));
    UserBasic::ReadDefaultK7TLicense(fresh.material_id);
    // The read mark is kept in UserBasic. Building the table again shows that the new flag is
    // worked out from that mark.
    TLicenseMaterial::CreateDefault();
    EXPECT_FALSE(TLicenseMaterial::FindByMaterialId(fresh.material_id).value().is_new);

    const int shipped = TLicenseMaterial::Count();
    // Neither row sets its id, so the merge has to go by material_id. Material 1 is not among the
    // shipped ones and is added, the other replaces its row, and the count grows by one.
    TLicenseMaterial::ReplaceAllByMaterialId({{.material_id = 1, .material_type = MaterialType::Star},
                                              {.material_id = fresh.material_id, .file_name = "served"}});
    EXPECT_EQ(TLicenseMaterial::Count(), shipped + 1);
    EXPECT_EQ(TLicenseMaterial::FindByMaterialId(fresh.material_id).value().file_name, "served");
    EXPECT_EQ(TLicenseMaterial::FindByMaterialType(MaterialType::Star).front().material_id, 1);
}

}  // namespace
}  // namespace velmor
