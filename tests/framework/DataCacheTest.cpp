/*
 * Holds the disk cache to its exact file formats and to its behaviour when files are damaged, cut
 * short or cannot be written. A table lists the entries by hashed key and id, and each payload
 * lies in a file named after its id. Most steps open a new cache, so what they see has passed
 * through the disk; tests that keep one instance do so to check its state in memory too. The last
 * test covers the memory storage alone.
 */
#include "framework/storage/Crypt.h"
#include "framework/storage/DataCache.h"
#include "framework/storage/Hash.h"
#include "framework/storage/MemoryStorage.h"
#include "platform/codec/Aes.h"
#include "platform/codec/Lz4.h"
#include "platform/device/Files.h"
#include "tests/support/TestSettings.h"

namespace velmor {
namespace {

constexpr int Forever = IDataCache::Forever;
// One byte over the limit for compression, so chopped(1) is the longest payload that is still
// stored as it is.
const QByteArray Big(DataCache::CompressionThreashold + 1, 'a');

QByteArray Hex(const char* digits) {
    // fromHex skips characters that are not hex digits, which allows the spaces that group the
    // fields.
    return QByteArray::fromHex(digits);
}

struct DataCacheTest : testing::Test {
    DataCacheTest() {
        InstallTestSettings(sandbox);
        // Entries record the time at which they were set, so the comparison with fixed bytes needs
        // a fixed clock.
        sandbox.SetNow(QDateTime::fromSecsSinceEpoch(0));
    }

    /// The cache as the next run of the app finds it.
    static DataCache Open() { return {"__Data", true}; }
    QString Path(const QString& name) const { return sandbox.Path("cache/__Data/" + name); }

    /// The table's row for "key" with id 1, set at the Unix epoch for 60 seconds, without its two flags.
    static QByteArray Row() {
        // Numbers are little-endian: 01000000 is id 1, 3c000000 is 60 seconds. The 28 is the
        // length of the hash text, 40. That makes 4 + 8 + 8 + 1 + 40 + 4 = 65 bytes, or 67 with
        // the two flags.
        return Hex("01000000 0000000000000000 0080b5f7f57f9f08 28") + Hash::Generate("key").toUtf8() + Hex("3c000000");
    }

    Sandbox sandbox;
};

TEST_F(DataCacheTest, WritesItsTableAndPayloadsInTheirFixedFormats) {
    Open().Set(0x01020304, "key", 60, true);
    // The 16-byte header is the mark "catb", the format version 4, the last id handed out and the
    // number of rows. The flags after the row say compressed, then encrypted.
    EXPECT_EQ(Files::Read(Path("table")), "catb" + Hex("04000000 01000000 01000000") + Row() + Hex("00 01"));
    EXPECT_EQ(Files::Read(Path("1")), Aes::Encrypt(Hex("04030201"), QByteArray(16, 4), QByteArray(16, 5)));

    Open().Set(Big.chopped(1), "key", 60, false);
    EXPECT_TRUE(Files::Read(Path("1")) == Big.chopped(1));
    Open().Set(Big, "key", 60, false);
    EXPECT_LT(Files::Read(Path("1"))->size(), 5000);
    // A compressed payload ends with its unpacked length in four little-endian bytes: 01000800 is
    // 524289, the size of Big.
    EXPECT_EQ(Files::Read(Path("1"))->right(4), Hex("01000800"));
    EXPECT_TRUE(Open().GetBytes("key") == Big);
}

// Version 2 has no flags and version 3 only the one for compression; payloads of both are taken as
// encrypted. An unknown version or mark empties the cache, payload files included.
TEST_F(DataCacheTest, ReadsOlderTablesAndResetsOnForeignOnes) {
    const auto readWith = [&](const QByteArray& table) {
        Files::Write(Path("1"), Crypt().Encrypt("old"));
        Files::Write(Path("table"), table);
        return Open().GetString("key");
    };
    EXPECT_EQ(readWith("catb" + Hex("02000000 01000000 01000000") + Row()), "old");
    EXPECT_EQ(readWith("catb" + Hex("03000000 01000000 01000000") + Row() + Hex("00")), "old");
    for (const QByteArray& start : {"catb" + Hex("01000000"), "dogb" + Hex("02000000")}) {
        EXPECT_FALSE(readWith(start + Hex("01000000 01000000") + Row()));
        EXPECT_TRUE(Files::IsMissing(Path("1")));
    }
    // The header claims that no id was handed out yet, while the row uses id 1.
    EXPECT_FALSE(readWith("catb" + Hex("02000000 00000000 01000000") + Row())) << "its id would be handed out again";
}

TEST_F(DataCacheTest, KeysKeepTheirIdsAndIdsAreNotReused) {
    // Ids go out as a = 1, A = 2, b = 3, and the second "a" keeps 1. Deleting "b" does not free 3,
    // so "c" gets 4.
    for (const char* key : {"a", "A", "b", "a"}) Open().Set(QString(key), key, Forever, false);
    Open().Delete("b");
    Open().Set(qint64{1} << 40, "c", Forever, true);
    EXPECT_EQ(Files::Read(Path("2")), QByteArray("A"));
    EXPECT_TRUE(Files::IsMissing(Path("3")));
    EXPECT_TRUE(Files::Exists(Path("4")));
    EXPECT_EQ(Open().GetLong("c"), qint64{1} << 40);
    EXPECT_EQ(Open().GetInt("a"), 0) << "too short for a number";
    EXPECT_FALSE(Open().Set(1, "", Forever, true));
}

TEST_F(DataCacheTest, EntriesExpireAfterTheirLifetimeOrWhenTheClockGoesBack) {
    // Lifetime, seconds that pass, and whether the entry survives. The last second still counts,
    // so 60 of 60 is kept and 61 is not. A clock set back ends a limited entry but not a permanent
    // one, and INT_MAX must not overflow when the age is compared.
    const std::tuple<int, qint64, bool> cases[] = {
        {60, 60, true}, {60, 61, false}, {60, -1, false}, {Forever, -1, true}, {INT_MAX, 1'000'000'000, true}};
    for (const auto& [lifetime, later, isKept] : cases) {
        Open().Clear();
        Open().Set(1, "key", lifetime, true);
        // The clock runs on from case to case; only the distance from the Set just before matters.
        sandbox.SetNow(sandbox.Now().addSecs(later));
        EXPECT_EQ(Open().Exists("key"), isKept) << lifetime << ' ' << later;
        EXPECT_EQ(Files::Exists(Path("1")), isKept);
    }
}

TEST_F(DataCacheTest, ADamagedPayloadCountsAsMissing) {
    // In turn: nothing at all, 17 bytes where the cipher works in blocks of 16, too few bytes for
    // the trailing length, and trailing lengths of -1 and of the largest int, which must be
    // refused and not allocated.
    const std::pair<bool, QByteArray> cases[] = {{true, {}},
                                                 {true, "not whole blocks!"},
                                                 {false, "ab"},
                                                 {false, Hex("1061 ffffffff")},
                                                 {false, Hex("1061 ffffff7f")}};
    for (const auto& [encryption, payload] : cases) {
        Open().Clear();
        Open().Set(Big, "key", Forever, encryption);
        Files::Write(Path("1"), payload);
        EXPECT_FALSE(Open().GetBytes("key"));
        // The failed read has dropped the entry, so the order of these two checks matters.
        EXPECT_FALSE(Open().Exists("key"));
    }
}

TEST_F(DataCacheTest, ATableThatBreaksOffAnywhereNeverYieldsAnotherKeysBytes) {
    // Every cut from an empty file to one byte short of the full table: a 16-byte header and two
    // rows of 67 bytes.
    for (qsizetype size = 0; size < 16 + 2 * 67; ++size) {
        Open().Clear();
        for (const char* key : {"a", "b"}) Open().Set(QString(key), key, Forever, true);
        Files::Write(Path("table"), Files::Read(Path("table"))->left(size), Files::Durability::Cached);
        EXPECT_TRUE(Open().Set(QString("c"), "c", Forever, true));
        // A lost entry is fine, hence value_or; a wrong value is not. It would appear if "c" were
        // given an id that a surviving row still uses.
        for (const char* key : {"a", "b"}) EXPECT_EQ(Open().GetString(key).value_or(key), key) << size;
        EXPECT_EQ(Open().GetString("c"), "c");
    }
}

TEST_F(DataCacheTest, TheLookupThatMeetsADamagedTableAnswersNone) {
    for (const char* key : {"a", "b"}) Open().Set(QString(key), key, Forever, true);
    // Keeps the header, the whole row of "a" and 30 bytes of the row of "b".
    Files::Write(Path("table"), Files::Read(Path("table"))->left(16 + 67 + 30), Files::Durability::Cached);

    // One instance for all lookups, because the first answer differs from the second: the damage
    // is met and dealt with during the first.
    DataCache cache = Open();
    EXPECT_FALSE(cache.GetString("a")) << "answered from a table that could not be read";
    EXPECT_EQ(cache.GetString("a"), "a") << "the rows before the damage stay";
    EXPECT_FALSE(cache.Exists("b"));
}

TEST_F(DataCacheTest, CompressesHarderThanTheFastSearch) {
    QByteArray text;
    for (int i = 0; text.size() <= DataCache::CompressionThreashold; ++i)
        text += QByteArray::number(i * 7919 % 10007) + (i % 3 ? " lap " : " pit ");
    Open().Set(text, "key", Forever, false);
    EXPECT_LT(Files::Read(Path("1"))->size(), Lz4::Compress(text)->size());
    EXPECT_TRUE(Open().GetBytes("key") == text);
}

TEST_F(DataCacheTest, AFailedWriteLeavesTheEntryWholeAtEveryStep) {
    const struct {
        const char* blocked;
        bool encryption;
        bool isStored;
        const char* kept;
    } cases[] = {
        {"1.part", true, false, "old"},      {"table.part", true, false, "new"}, {"1.next.part", false, false, "old"},
        {"table.part", false, false, "old"}, {"1.part", false, true, "new"},
    };
    for (const auto& [blocked, encryption, isStored, kept] : cases) {
        SCOPED_TRACE(blocked);
        DataCache cache = Open();
        cache.Clear();
        cache.Set(QString("old"), "key", Forever, true);
        // A folder of that name makes the write of the file fail.
        Files::MakeFolder(Path(blocked));
        EXPECT_EQ(cache.Set(QString("new"), "key", 60, encryption), isStored);
        EXPECT_EQ(cache.GetString("key"), kept);
        // A fresh cache must agree with the instance that went through the failure.
        EXPECT_EQ(Open().GetString("key"), kept);

        Files::RemoveFolder(Path(blocked));
        EXPECT_TRUE(cache.Set(QString("later"), "key", 60, false));
        EXPECT_EQ(Open().GetString("key"), "later");
    }
}

TEST_F(DataCacheTest, MemoryDropsTheLeastRecentlyUsedDownToHalfItsLimit) {
    const auto keptAfter = [](const QString& read, int lastSize) {
        MemoryStorage storage(100);
        storage.Write("a", QByteArray(9, 'x'));
        // Replaces the 9 bytes instead of adding to them; otherwise the first case would count 109
        // bytes and drop something.
        storage.Write("a", QByteArray(60, 'x'));
        storage.Write("b", QByteArray(20, 'x'));
        storage.ReadBytes(read);
        storage.Write("c", QByteArray(lastSize, 'x'));
        QString kept;
        for (const char* key : {"a", "b", "c"}) kept += storage.ReadBytes(key) ? key : "";
        return kept;
    };
    // 60 + 20 + 20 is exactly the limit of 100, so nothing goes. With 30 the sum is 110: dropping
    // "a" leaves 50, which is half. If "a" was read last, "b" goes first, 90 is still too much,
    // and "a" follows. An item of 101 bytes does not even stay itself.
    EXPECT_EQ(keptAfter("b", 20), "abc");
    EXPECT_EQ(keptAfter("b", 30), "bc");
    EXPECT_EQ(keptAfter("a", 30), "c");
    EXPECT_EQ(keptAfter("b", 101), "");
}

}  // namespace
}  // namespace velmor
