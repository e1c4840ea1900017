#include <QFileInfo>

#include "framework/storage/LocalPrefs.h"
#include "framework/storage/SaveStoreCache.h"
#include "tests/support/TestSettings.h"

namespace velmor {
namespace {

struct SaveDataTest : testing::Test {
    SaveDataTest() { InstallTestSettings(sandbox); }

    Sandbox sandbox;
    const QString file = sandbox.Path("data/__Local.sdat");
};

TEST_F(SaveDataTest, IdentifiersNameTheEntryAndItsProtection) {
    EXPECT_EQ(SaveManager::EntryIdentifier("user_basic", "__Local"),
              "__Local.sdat?tag=user_basic&encrypt=true&password=test_password016");
    EXPECT_EQ(SaveManager::FileIdentifier("session"), "session.sdat?encrypt=true&password=test_password016");
    EXPECT_EQ(SaveManager::DirectoryIdentifier("__ImageCache"), "__ImageCache/?encrypt=true&password=test_password016");
}

TEST_F(SaveDataTest, ValuesSurviveARestartAndOnlyTheOwnerCanReadTheirFile) {
    EXPECT_EQ(LocalPrefs::Get<int>("count"), 0);
    EXPECT_EQ(LocalPrefs::Get("count", 5), 5);
    EXPECT_TRUE(LocalPrefs::GetArray<int>("list").IsAbsent());

    LocalPrefs::Set("name", "plain as day");
    LocalPrefs::Set("big", std::numeric_limits<qint64>::max());
    LocalPrefs::Set("bytes", QByteArray(300, '\0'));
    LocalPrefs::SetArray("list", std::vector{3, 1});
    LocalPrefs::Set("count", 1);
    LocalPrefs::Delete("count");
    sandbox.Restart();

    EXPECT_EQ(LocalPrefs::Get<QString>("name"), "plain as day");
    EXPECT_EQ(LocalPrefs::Get<qint64>("big"), std::numeric_limits<qint64>::max());
    EXPECT_EQ(LocalPrefs::Get<QByteArray>("bytes"), QByteArray(300, '\0'));
    EXPECT_THAT(LocalPrefs::GetArray<int>("list"), testing::ElementsAre(3, 1));
    EXPECT_FALSE(LocalPrefs::HasKey("count"));
    EXPECT_THROW(LocalPrefs::Get<int>("name"), SaveDataError);

    const QByteArray stored = Files::Read(file).value();
    EXPECT_FALSE(stored.contains("plain") || stored.contains("name"));
    EXPECT_FALSE(QFileInfo(file).permissions().testAnyFlags(QFile::ReadGroup | QFile::ReadOther));
    LocalPrefs::Set("name", "plain as day");
    EXPECT_EQ(Files::Read(file), stored) << "an unchanged value is not written again";
}

TEST_F(SaveDataTest, AnyDamageOrAnotherPasswordIsAnErrorAndNotAMissingEntry) {
    LocalPrefs::Set("id", "abc");
    const QByteArray good = Files::Read(file).value();
    EXPECT_THROW(SaveStore::Load("__Local.sdat?tag=id&encrypt=true&password=other"), SaveDataError);

    for (qsizetype i = 0; i < good.size(); ++i) {
        QByteArray flipped = good;
        flipped[i] ^= 1;
        for (const QByteArray& damaged : {flipped, good.left(i)}) {
            Files::Write(file, damaged, Files::Durability::Cached);
            EXPECT_THROW(LocalPrefs::HasKey("id"), SaveDataError) << i;
        }
    }

    Files::Remove(file);
    SaveStore::Save("__Local.sdat?tag=id&encrypt=false&password=", "\"forged\"");
    EXPECT_THROW(LocalPrefs::Get<QString>("id"), SaveDataError);
}

TEST_F(SaveDataTest, NoChangeDestroysAnUnreadableFile) {
    const std::function<bool()> changes[] = {[] { return LocalPrefs::Set("id", 1); },
                                             [] { return LocalPrefs::Delete("id"); }, LocalPrefs::Clear,
                                             LocalPrefs::SetAside};
    for (const auto& change : changes) {
        Files::Write(file, "precious");
        EXPECT_TRUE(change());
        EXPECT_EQ(Files::Read(file + ".unreadable"), QByteArray("precious"));
        EXPECT_NO_THROW(LocalPrefs::HasKey("id"));
        Files::Remove(file + ".unreadable");
    }
    EXPECT_FALSE(sandbox.Logged("test_password"));
}

TEST_F(SaveDataTest, AFailedWriteIsReportedAndKeepsTheOldValue) {
    LocalPrefs::Set("id", 1);
    Files::MakeFolder(file + ".part");
    EXPECT_FALSE(LocalPrefs::Set("id", 2));
    EXPECT_EQ(LocalPrefs::Get<int>("id"), 1);
}

TEST_F(SaveDataTest, ClearingTakesValuesAndImages) {
    const Bitmap image = Bitmap::Filled(3, 5, Color::Black());
    LocalPrefs::Set("id", 1);
    LocalPrefs::SetImage(image, "licence");
    EXPECT_TRUE(LocalPrefs::GetImage("licence") == image);
    EXPECT_FALSE(LocalPrefs::SetImage({}, "licence"));

    EXPECT_TRUE(LocalPrefs::Clear());
    EXPECT_FALSE(LocalPrefs::HasKey("id"));
    EXPECT_FALSE(LocalPrefs::ExistsImage("licence"));
    EXPECT_FALSE(LocalPrefs::GetImage("licence"));
}

TEST_F(SaveDataTest, NoPathLeavesTheDataFolderOrDeletesItWhole) {
    LocalPrefs::Set("id", 1);
    EXPECT_FALSE(SaveManager::SaveImage("x", "../outside"));
    for (const char* path : {"/", "./", "a/../", ""}) EXPECT_FALSE(SaveManager::DeleteImage(path)) << path;
    EXPECT_TRUE(LocalPrefs::HasKey("id"));
}

TEST_F(SaveDataTest, TheSaveStoreCacheIgnoresLifetimes) {
    SaveStoreCache cache("kept");
    cache.Set(7, "key", 1, false);
    sandbox.SetNow(sandbox.Now().addYears(1));
    EXPECT_EQ(cache.GetInt("key"), 7);
    cache.Clear();
    EXPECT_FALSE(cache.Exists("key"));
}

}  // namespace
}  // namespace velmor
