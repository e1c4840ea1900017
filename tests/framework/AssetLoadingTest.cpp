/*
 * Drives the asset loaders against a scripted server and checks what they return, request, log and
 * leave on the disk. Put() and Database() decide what the server offers; Load() goes through
 * VelmorResourceLoader, while Bundles() addresses the bundle loader directly. Wait(), Step() and
 * Await() let the loads proceed, so the order of server rules, loads and waits decides which stage
 * of a transfer a test meets. A picture's width tells which picture or version arrived.
 */
#include <QDirIterator>

#include "framework/loaders/AssetBundleLoader.h"
#include "framework/loaders/ResourceManager.h"
#include "framework/loaders/VelmorResourceLoader.h"
#include "platform/codec/Zip.h"
#include "platform/core/Clock.h"
#include "platform/device/Files.h"
#include "tests/support/Rig.h"

namespace velmor {
namespace {

// The default version of a bundle listed through Entry(); it comes back as `v` in the request for
// that bundle.
const QByteArray SomeHash(32, 'a');

QByteArray Png(int width) {
    return Bitmap::Filled(width, 1, Color::White()).EncodePng();
}

// Joins the text without escaping, so the arguments must not contain quotes or backslashes. The
// bundle gets exactly one file key.
QByteArray Entry(const QByteArray& path, const QByteArray& key, const QByteArray& hash = SomeHash) {
    return R"({"path":")" + path + R"(","h":")" + hash + R"(","files":[")" + key + R"("]})";
}

// The caller puts the commas between entries. An empty argument gives well-formed JSON with an
// empty list.
QByteArray Database(const QByteArray& entries) {
    return Zip::Write({{"assetdb", R"({"asset_bundle_infos":[)" + entries + "]}"}});
}

class AssetLoading : public testing::Test, public Rig {
protected:
    /// Serves "pics/<name>.png", `width` pixels wide, from the bundle "pack/<name>".
    void Put(const QString& name, int width = 1) {
        // Lists the picture with and without its extension, so one bundle can be asked for by two
        // keys.
        server.PutBundle("pack/" + name, {"pics/" + name + ".png", "pics/" + name}, {{name + ".png", Png(width)}});
    }

    static auto Load(const QString& name) { return VelmorResourceLoader::LoadAsync<Sprite>(name + ".png", "pics"); }

    /// 0 when the picture does not come.
    int WidthOf(const QString& name) {
        const auto load = Load(name);
        Await(*load);
        return load->Asset<Sprite>().value_or(Sprite()).ToBitmap().Width();
    }

    bool ReloadDatabase() {
        const auto load = Bundles().LoadAssetDatabase();
        Await(*load);
        return load->Success();
    }

    static AssetBundleLoader& Bundles() { return AssetBundleLoader::Instance(); }

    QStringList FilesOnDisk() const {
        QStringList files;
        for (QDirIterator each(Path(), QDir::Files, QDirIterator::Subdirectories); each.hasNext();)
            files << each.next();
        return files;
    }
};

TEST_F(AssetLoading, CallersShareTheDatabaseLoadAndTheTransferAlsoAcrossARetry) {
    Put("a");
    server.On("/pack/a").Once().Http(500);
    const auto first = Load("a");
    const auto second = Load("a");
    // After one second the first attempt has failed, but the three-second pause before the retry
    // is still running, so the third load joins while nothing is being transferred.
    Wait(1);
    const auto duringThePause = Bundles().LoadAsync("pics/a");

    Await(*first);
    Step();
    EXPECT_TRUE(first->Asset<Sprite>() && second->Asset<Sprite>() && duringThePause->assetBundle);
    // Three loads cost one database request and two transfers, the failed one and its retry.
    EXPECT_EQ(server.Count("/assetdb?t="), 1);
    EXPECT_EQ(server.Count("/android/pack/a?v="), 2);
}

TEST_F(AssetLoading, RunsFourTransfersAtATime) {
    for (const QChar name : QString("abcdef")) Put(name);
    // Stalled transfers keep their places, so the fifth and sixth cannot reach the server before
    // Release().
    server.On("/pack/").Stall();
    std::vector<std::shared_ptr<ResourceLoader::State>> loads;
    for (const QChar name : QString("abcdef")) loads.push_back(Load(name));
    Wait(1);
    EXPECT_EQ(server.Count("/pack/"), 4);

    server.Release();
    Wait(1);
    EXPECT_TRUE(std::ranges::all_of(loads, &LoadState::Success));
}

TEST_F(AssetLoading, RetriesOnlyWhatMayHeal) {
    Put("down");
    Put("junk");
    server.On("/pack/down").Http(503);
    server.On("/pack/junk").Body("<html>");

    // A 503 is tried four times. A body that is no archive is not asked for again, and a key the
    // database lacks causes no request and is the one fatal case.
    const struct {
        QString name;
        int attempts;
        bool isFatal;
    } cases[] = {{"down", 4, false}, {"junk", 1, false}, {"unlisted", 0, true}};
    for (const auto& [name, attempts, isFatal] : cases) {
        SCOPED_TRACE(name.toStdString());
        const double start = Clock::Time();
        const auto load = Load(name);
        Await(*load);
        EXPECT_TRUE(load->isError);
        EXPECT_EQ(load->isFatal, isFatal);
        EXPECT_EQ(server.Count("/pack/" + name), attempts);
        // Attempts lie three seconds apart, so four take 3 * 3 = 9 seconds, and one or none takes
        // no time.
        EXPECT_NEAR(Clock::Time() - start, 3 * std::max(0, attempts - 1), 0.5);
    }
    EXPECT_THAT(FilesOnDisk(), testing::IsEmpty());
}

TEST_F(AssetLoading, TheDiskKeepsOneSoundVersionOfABundle) {
    Put("a", 1);
    EXPECT_EQ(WidthOf("a"), 1);
    Restart();
    EXPECT_EQ(WidthOf("a"), 1);
    // The count is still one, so the second picture came from the disk.
    EXPECT_EQ(server.Count("/pack/a"), 1);

    // The new version costs the second request, and its file must replace the old one, since a
    // single file may remain.
    Put("a", 2);
    Restart();
    EXPECT_EQ(WidthOf("a"), 2);
    ASSERT_EQ(FilesOnDisk().size(), 1);

    // A ruined file is not an error for the caller here: the bundle is fetched a third time and
    // the picture still comes.
    Files::Write(FilesOnDisk().front(), "damaged");
    Restart();
    EXPECT_EQ(WidthOf("a"), 2);
    EXPECT_EQ(server.Count("/pack/a"), 3);
}

TEST_F(AssetLoading, AFileFoundDamagedOnTheDiskIsAnErrorAndTheBundleComesAgainNextTime) {
    server.PutBundle("pack/two", {"pics/left.png", "pics/left", "pics/right.png", "pics/right"},
                     {{"left.png", Png(3)}, {"right.png", Png(5)}});
    EXPECT_EQ(WidthOf("left"), 3);
    ASSERT_EQ(FilesOnDisk().size(), 1);
    const QString cached = FilesOnDisk().front();

    // The right picture's bytes, behind its name in the archive, are changed on the disk.
    QByteArray archive = Files::Read(cached).value();
    // The first match is the name in the entry's local header, which a ZIP archive puts before the
    // data. The name has 9 letters, so offset 20 lies 11 bytes behind its end. XOR with a value
    // other than 0 is sure to change the byte.
    const qsizetype right = archive.indexOf("right.png");
    ASSERT_GE(right, 0);
    archive[right + 20] = char(archive[right + 20] ^ 0x5A);
    Files::Write(cached, archive);

    Restart();
    // The left picture still loads from the damaged archive, so the damage shows only when the
    // right one is read. That load fails and the cached file goes, without a new request.
    EXPECT_EQ(WidthOf("left"), 3);
    EXPECT_EQ(WidthOf("right"), 0);
    EXPECT_TRUE(Logged("The file right.png of an asset bundle is damaged"));
    EXPECT_TRUE(Logged("Loaded asset is null:" + ResourceLoader::GenerateKey("right.png", "pics")));
    EXPECT_THAT(FilesOnDisk(), testing::IsEmpty());
    EXPECT_EQ(server.Count("/pack/two"), 1);

    Restart();
    EXPECT_EQ(WidthOf("right"), 5);
    EXPECT_EQ(server.Count("/pack/two"), 2);
}

TEST_F(AssetLoading, AChangeThatAnAnswerReportsBringsANewDatabase) {
    LogIn();
    EXPECT_EQ(WidthOf("new"), 0);
    EXPECT_EQ(AssetBundleLoader::CurrentAssetDatabaseTimestamp(), Now().toSecsSinceEpoch());

    // The timestamp counts whole seconds, so time must pass for the next database to get a
    // different one.
    Wait(2);
    Put("new", 5);
    // A change on the server goes unnoticed until an answer reports it. LogIn() then makes the old
    // database count as not loaded, and the next load fetches the new one.
    EXPECT_TRUE(AssetBundleLoader::IsAssetDatabaseLoaded());
    LogIn();
    EXPECT_FALSE(AssetBundleLoader::IsAssetDatabaseLoaded());
    EXPECT_EQ(WidthOf("new"), 5);
    EXPECT_TRUE(AssetBundleLoader::IsAssetDatabaseLoaded());
}

TEST_F(AssetLoading, ABadDatabaseIsAnErrorThatKeepsTheOldOne) {
    // The keys differ only in case and therefore collide. The first entry wins, as the request for
    // bundle `one` at the end shows.
    server.On("/assetdb").Once().Body(Database(Entry("One", "KEY") + ',' + Entry("two", "key")));
    ASSERT_TRUE(ReloadDatabase());
    EXPECT_TRUE(Logged("Duplicate AssetBundle Key: key"));

    // In turn: no archive, no document in it, an empty document, broken JSON, an empty list, two
    // paths that differ only in case, and a hash made of steps to parent directories. After each
    // failure the first database must still know `key`.
    for (const QByteArray& answer :
         {QByteArray("no zip"), Zip::Write({{"other", "{}"}}), Zip::Write({{"assetdb", ""}}),
          Zip::Write({{"assetdb", "{"}}), Database(""), Database(Entry("p", "a") + ',' + Entry("P", "b")),
          Database(Entry("p", "a", "../../../../../../../../../../aa"))}) {
        server.On("/assetdb").Once().Body(answer);
        EXPECT_FALSE(ReloadDatabase());
        EXPECT_TRUE(AssetBundleLoader::ExistsInAssetDatabase("key"));
    }
    // None of the answers so far logs this message, so its appearance below belongs to the damaged
    // archive.
    EXPECT_FALSE(Logged("AssetDatabase data is empty"));

    // The document is there but its bytes no longer match their checksum.
    QByteArray damaged = Database(Entry("p", "a"));
    const qsizetype name = damaged.indexOf("assetdb");
    damaged[name + 20] = char(damaged[name + 20] ^ 0x5A);
    server.On("/assetdb").Once().Body(damaged);
    EXPECT_FALSE(ReloadDatabase());
    EXPECT_TRUE(Logged("AssetDatabase data is empty"));
    EXPECT_TRUE(AssetBundleLoader::ExistsInAssetDatabase("key"));

    Bundles().LoadAsync("key");
    Wait(1);
    EXPECT_EQ(server.Count("/android/one?v=" + SomeHash), 1);
}

TEST_F(AssetLoading, ABundleIsKnownByItsWholePathWhichNeverLeavesTheCache) {
    // Both paths end in `cars` and share a hash, so only the whole path tells the bundles apart.
    // The second path climbs upwards in the address, yet its file has to stay in the cache
    // directory.
    server.On("/assetdb").Body(Database(Entry("cars", "pics/a.png") + ',' + Entry("../../../new/cars", "pics/b.png")));
    server.On("/android/cars").Body(Zip::Write({{"a.png", Png(1)}}));
    // The name in the archive is in capitals and must still be found for the lower-case key.
    server.On("/new/cars").Body(Zip::Write({{"B.PNG", Png(2)}}));

    EXPECT_EQ(WidthOf("a"), 1);
    EXPECT_EQ(WidthOf("b"), 2);
    EXPECT_EQ(FilesOnDisk().filter(Path("cache/__AssetBundles/")).size(), 2);
}

TEST_F(AssetLoading, ANewDatabaseRestartsRunningAndPausedRequestsOrFailsThem) {
    server.On("/assetdb")
        .Once()
        .Body(Database(Entry("old/a", "pics/a") + ',' + Entry("old/b", "pics/b") + ',' + Entry("old/c", "pics/c")));
    // Only `a` hangs in its transfer. The other two fail at once and are waiting for their retry
    // when the second is over.
    server.On("/old/a").Stall();
    ASSERT_TRUE(ReloadDatabase());
    const auto running = Bundles().LoadAsync("pics/a");
    const auto paused = Bundles().LoadAsync("pics/b");
    const auto withdrawn = Bundles().LoadAsync("pics/c");
    Wait(1);

    // The new database lists `a` and `b` under other paths and no longer has `c`.
    Put("a");
    Put("b");
    ASSERT_TRUE(ReloadDatabase());
    // Shorter than what is left of the retry pause, so `paused` can finish in time only if the new
    // database restarts it.
    Wait(0.5);
    EXPECT_TRUE(running->assetBundle && paused->assetBundle);
    EXPECT_TRUE(withdrawn->isFinish && withdrawn->isFatal);
}

TEST_F(AssetLoading, CancellingEndsATransferUnlessItIsShared) {
    Put("a");
    Put("b");
    ASSERT_TRUE(ReloadDatabase());
    server.On("/pack/").Stall();
    const auto alone = Bundles().LoadAsync("pics/a");
    const auto leader = Bundles().LoadAsync("pics/b");
    // A second key of the leader's bundle, so this load shares the leader's transfer.
    const auto follower = Bundles().LoadAsync("pics/b.png");
    Wait(1);

    Bundles().Cancel(alone, true);
    Bundles().Cancel(leader, true);
    server.Release();
    // Longer than a retry pause, so a transfer begun anew after the cancelling would raise the
    // count above one per bundle.
    Wait(5);
    EXPECT_TRUE(alone->isError && leader->isError && follower->Success());
    EXPECT_EQ(server.Count("/pack/"), 2);
}

TEST_F(AssetLoading, AFailedPreloadKeepsWhatFailedForTheRetryAndFinishesOtherLoads) {
    for (const char* name : {"good", "bad", "other"}) Put(name);
    server.On("/pack/bad").Http(500);
    server.On("/pack/other").Stall();
    // `bad` is registered twice, and `other` not at all; the failing preload must end the stalled
    // load of `other` nevertheless.
    for (const char* key : {"pics/good", "pics/bad", "pics/bad"}) ResourceLoader::Instance().RegisterPreload(key);
    const auto other = Load("other");

    const auto preload = VelmorResourceLoader::Preload();
    Await(*preload);
    EXPECT_TRUE(preload->isError && !preload->isFatal);
    EXPECT_TRUE(other->isFinish && other->isError);

    // Nothing is registered again before the retry, so its success and the cached `bad` show that
    // the failed key was kept.
    server.Forget();
    const auto retry = VelmorResourceLoader::Preload();
    Await(*retry);
    EXPECT_TRUE(retry->Success());
    EXPECT_TRUE(ResourceLoader::IsCached("Bad.png", "Pics/"));

    // Loading this key would fail, so the immediate success shows that cancelling emptied the
    // list.
    ResourceLoader::Instance().RegisterPreload("unlisted");
    VelmorResourceLoader::CancelPreload();
    EXPECT_TRUE(VelmorResourceLoader::Preload()->Success());
}

TEST_F(AssetLoading, SpritesComeByKindAndAtOnceWhenPreloaded) {
    VelmorResourceLoader::RegisterPreloadGarageStamp();
    VelmorResourceLoader::RegisterPreloadCarModelLogo();
    VelmorResourceLoader::RegisterPreloadTicket();
    const auto preload = VelmorResourceLoader::Preload();
    Await(*preload);
    ASSERT_TRUE(preload->Success());
    // There is no Await() in between: a preloaded stamp is present when the call returns, and an
    // unknown one has already failed.
    EXPECT_TRUE(ResourceManager::LoadGarageStamp("07_0001")->sprite);
    EXPECT_TRUE(ResourceManager::LoadGarageStamp("07_9999")->isError);

    // The numbers 12 and 3 are padded to 012_0003. The ticket is listed as a key but has no file
    // in the archive.
    server.PutBundle("extra", {"textures/scratch/012_0003", "textures/vote/77", "textures/ticket/lost.png"},
                     {{"012_0003.png", Png(3)}, {"77.png", Png(4)}});
    ASSERT_TRUE(ReloadDatabase());
    std::vector<float> widths;
    // The closure and its references are a temporary that lasts until Await() returns, so the
    // routine must run to its end within this statement.
    Await(Engine::Instance().Persistent().Run([&]() -> Routine {
        widths.push_back((co_await ResourceManager::LoadScratchItemImage(12, 3)).Size().x);
        widths.push_back((co_await ResourceManager::LoadVoteCandidateImage("77", 138)).Size().x);
    }));
    EXPECT_THAT(widths, testing::ElementsAre(3, 4));

    // A listed file that the archive lacks does not fail the load; only the sprite stays empty.
    const auto lost = ResourceManager::LoadTicket("lost");
    EXPECT_TRUE(lost->Success() && !lost->sprite);
}

}  // namespace
}  // namespace velmor
