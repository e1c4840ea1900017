/*
 * Checks how tables are kept in memory and on disk, using TCar and TTitleList as samples. A test
 * writes through the model, restarts so that the next access has to read the disk, and compares;
 * some go past the model to the cache to plant or inspect the raw document. Absent and empty
 * tables, merging by id, damaged documents, failed writes, timestamps and indexes are covered.
 */
#include "framework/storage/DataCache.h"
#include "framework/storage/Hash.h"
#include "model/library/DatabaseIndexes.h"
#include "model/records/TCar.h"
#include "model/records/TTitleList.h"
#include "platform/device/Files.h"
#include "platform/device/Folders.h"
#include "tests/model/ModelFixture.h"

namespace velmor {
namespace {

using testing::ElementsAre;

class TableStoreTest : public ModelFixture {
protected:
    static TCar Car(quint64 id, const char* name = "") { return WithId(id, TCar{.name = name}); }
    // Documents are stored under a hash of the prefixed model name, so raw access needs the same
    // key.
    static QString Key(const QString& model) { return Hash::Generate("Velmor." + model); }
};

TEST_F(TableStoreTest, AnAbsentTableAndAnEmptyOneStayApart) {
    // Replacing with an absent list does nothing: no table appears here, and further down the row
    // with id 4 stays.
    TCar::ReplaceAll(OptionalList<TCar>());
    EXPECT_FALSE(TCar::Exists());
    EXPECT_TRUE(TCar::FindByIds({1}).IsAbsent());

    // An empty list, in contrast, is stored and still exists after a restart.
    TCar::ReplaceAll(std::vector<TCar>());
    Restart();
    EXPECT_TRUE(TCar::Exists());
    EXPECT_FALSE(TCar::GetFirst());
    EXPECT_FALSE(TCar::GetLast());

    TCar::Add(Car(4));
    TCar::ReplaceAll(OptionalList<TCar>());
    EXPECT_EQ(TCar::Count(), 1);
    // Deleting the last row removes the table itself and does not leave an empty one.
    TCar::DeleteById(4);
    EXPECT_FALSE(TCar::Exists());
    Restart();
    EXPECT_FALSE(TCar::Exists());
}

TEST_F(TableStoreTest, StoresOneDocumentOfRowsThatBeginWithTheirExactId) {
    // The largest 64-bit id. Passing through a double would round it, since doubles are exact for
    // whole numbers just up to 2^53.
    TTitleList::ReplaceAll(
        WithId(18'446'744'073'709'551'615u, TTitleList{.current_title = "峠", .stock_titles = {"a"}}));
    Restart();

    // The id comes first, and the absent favorite_titles is left out, which is how it can be read
    // back as absent.
    EXPECT_EQ(DataCache("__Data", true).GetString(Key("TTitleList")),
              R"({"data":[{"id":18446744073709551615,"current_title":"峠","stock_titles":["a"]}]})");
    EXPECT_TRUE(TTitleList::FindById(18'446'744'073'709'551'615u).value().favorite_titles.IsAbsent());
}

TEST_F(TableStoreTest, MergesByIdInPlaceAndAppendsTheRest) {
    TCar::ReplaceById(Car(1));
    TCar::AddRange({Car(2), Car(3)});
    Restart();
    // Id 2 exists, so both rows go to its place and the last one wins. Id 5 is new, and both rows
    // are appended: rows added by the same call are not matched against each other.
    TCar::ReplaceAllById({Car(5), Car(2, "first"), Car(2, "second"), Car(5)});
    Restart();

    EXPECT_THAT(Ids(TCar::GetAll()), ElementsAre(1, 2, 3, 5, 5));
    EXPECT_EQ(TCar::FindById(2).value().name, "second");
    // The result follows the order of the table, not of the request, and the unknown 9 is passed
    // over.
    EXPECT_THAT(Ids(TCar::FindByIds({3, 9, 1})), ElementsAre(1, 3));
    EXPECT_EQ(TCar::Create().id, 6u);

    // Deleting goes by id and takes both rows with id 5.
    TCar::Delete(Car(5));
    EXPECT_THAT(Ids(TCar::GetAll()), ElementsAre(1, 2, 3));
}

TEST_F(TableStoreTest, TheListStaysLiveThroughEveryWrite) {
    // A reference to the table's own list. The calls below hand it, or a row in it, back as the
    // argument, so a write that cleared the table before copying its input would lose the rows.
    const auto& cars = TCar::GetAll();
    TCar::ReplaceAll({Car(1), Car(2)});
    TCar::ReplaceAll(cars);
    TCar::ReplaceById(cars[0]);
    TCar::ReplaceAllById(cars);
    EXPECT_THAT(Ids(cars), ElementsAre(1, 2));

    DatabaseModel<>::DeleteAll();
    EXPECT_TRUE(cars.IsAbsent());
    TCar::Add(Car(3));
    EXPECT_THAT(Ids(cars), ElementsAre(3));
}

TEST_F(TableStoreTest, DropsDocumentsThatCannotBeRead) {
    // A document cut short, one with a bad id in its second row, and one that is not an object. A
    // single bad row drops the whole table.
    for (const QByteArray document : {"{\"data\":[", R"({"data":[{"id":1},{"id":"two"}]})", "[]"}) {
        SCOPED_TRACE(document.toStdString());
        // The restart comes before the raw write, so TCar has nothing in memory and must read the
        // planted document.
        Restart();
        for (const QString& key : {Key("TCar"), QString("VersionTable")})
            DataCache("__Data", true).Set(document, key, IDataCache::Forever, true);

        EXPECT_FALSE(TCar::Exists());
        EXPECT_EQ(TCar::GetTimestamp(), 0);
        EXPECT_FALSE(DataCache("__Data", true).Exists(Key("TCar")));
    }
    EXPECT_TRUE(Logged("Dropped TCar"));
}

TEST_F(TableStoreTest, KeepsTheRowsInMemoryWhenTheDiskRefusesThem) {
    // With a file in the folder's place the save cannot succeed; without this the test would prove
    // nothing.
    ASSERT_TRUE(Files::Write(Folders::Cache() + "/__Data", "a file where the folder belongs"));
    TCar::ReplaceAll(Car(1));

    EXPECT_TRUE(Logged("Failed to save TCar"));
    EXPECT_THAT(Ids(TCar::GetAll()), ElementsAre(1));
}

TEST_F(TableStoreTest, TimestampsLastUntilEverythingIsDeleted) {
    TCar::ReplaceAll(Car(1));
    TCar::SetTimestamp(10);
    ModelBase::RaiseTimestamp(500);
    Restart();
    // Set before TCar is touched in this run. The stored timestamps must be loaded first, or this
    // write would lose TCar's 10.
    TTitleList::SetTimestamp(20);
    // Raising to a lower value leaves 500 in place.
    ModelBase::RaiseTimestamp(400);
    Restart();
    EXPECT_EQ(TCar::GetTimestamp(), 10);
    EXPECT_EQ(TTitleList::GetTimestamp(), 20);
    EXPECT_EQ(ModelBase::Timestamp(), 500);

    DatabaseModel<>::DeleteAll();
    EXPECT_EQ(TCar::GetTimestamp(), 0);
    EXPECT_FALSE(TCar::Exists());
    // The shared timestamp is gone from disk but stays in memory until the restart.
    EXPECT_EQ(ModelBase::Timestamp(), 500);
    Restart();
    EXPECT_EQ(ModelBase::Timestamp(), 0);
}

TEST_F(TableStoreTest, NamedIndexesFindTheFirstRowUnderAKey) {
    using Indexes = DatabaseIndexes<TCar>;
    TCar::ReplaceAll({Car(1, "Ren"), Car(2, "Aoi"), Car(3, "Ren")});
    Indexes::CreateIndex("id", std::function([](const TCar& car) { return car.id; }));
    Indexes::CreateIndex("name", std::function([](const TCar& car) { return car.name; }));

    // The index holds 64-bit ids while the key here is an int, and the row must still be found.
    EXPECT_EQ(Indexes::FindByIndex("id", 2).value().name, "Aoi");
    EXPECT_EQ(Indexes::FindByIndex("name", QString("Ren")).value().id, 1u);
    EXPECT_TRUE(Indexes::ExistsIndex("name", QString("Aoi")));
    EXPECT_FALSE(Indexes::ExistsIndex("id", 9));
    // An index that was not created gives no result and does not throw.
    EXPECT_FALSE(Indexes::FindByIndex("colour", 1));

    Indexes::ClearIndex();
    EXPECT_FALSE(Indexes::ExistsIndexTable("id"));
    EXPECT_FALSE(Indexes::FindByIndex("id", 2));
}

}  // namespace
}  // namespace velmor
