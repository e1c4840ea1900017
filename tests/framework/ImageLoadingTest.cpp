/*
 * Follows pictures from a fake server through the loader, its disk cache and its memory to the
 * widgets that show them. Pictures are told apart by their width alone, so a list of widths
 * records which answers came and in what order, with 0 for a failure. Waits are chosen against the
 * delays of the server and the loader's retries, so changing one can make a check pass for the
 * wrong reason.
 */
#include "framework/loaders/RemoteImage.h"
#include "framework/widgets/AnimatedImagePlayer.h"
#include "platform/device/Files.h"
#include "platform/device/Folders.h"
#include "platform/engine/Screen.h"
#include "tests/support/Rig.h"

namespace velmor {
namespace {

using testing::ElementsAre;

Bitmap Blank(int width, int height = 1) {
    return Bitmap::Filled(width, height, Color::White());
}

class ImageLoading : public testing::Test, public Rig {
protected:
    /// The address of a picture of that size.
    QString Serve(const QString& path, int width, int height = 1) {
        server.On(path).Body(Blank(width, height).EncodePng());
        return server.Url(path);
    }

    /// The answer's width goes into `widths`; a failure has 0.
    std::shared_ptr<ImageLoader::State> Load(const QString& url) {
        // The callback is tied to its owner, as opposed to the bare function given to a remote
        // image further down.
        return ImageLoader::Instance().Load(url)->Complete({&Owner(), [this](const ImageLoader::Response& response) {
                                                                EXPECT_EQ(response.Success, response.Width > 0);
                                                                widths.push_back(response.Width);
                                                            }});
    }

    static Component& Owner() { return Engine::Instance().Persistent(); }
    static QString CacheFile(const QString& url) {
        return Folders::Cache() + '/' + ImageLoader::MakeCacheFilePath(url);
    }

    template <class T>
    static T& Make(const QString& layout) {
        return Owner().Instantiate<T>(Screen::Instance().SceneLayer(), layout);
    }

    template <class T>
    static T RootOf(Component& component) {
        T image;
        // Assigns only the Widget part, so the result refers to the component's root widget while
        // the fields that T adds keep their defaults.
        static_cast<Widget&>(image) = component.Root();
        return image;
    }

    std::vector<int> widths;
};

TEST_F(ImageLoading, NamesCacheFilesByTheWholeAddress) {
    // Blanks, upper case and the query are ignored when the extension is chosen, and .jpg is used
    // when the path has none, even if the query ends in .png. The query does count for the rest of
    // the name, as 226 and 712 must not share a file.
    const std::pair<QString, QString> cases[] = {
        {"h/a.PNG ", ".png"}, {"h/a.png?w=226", ".png"}, {"h/a.jpeg", ".jpg"}, {"h/a?b.png", ".jpg"}};
    for (const auto& [url, extension] : cases) EXPECT_EQ(ImageLoader::MakeCacheFilePath(url).right(4), extension);
    EXPECT_NE(ImageLoader::MakeCacheFilePath("a.png?w=226"), ImageLoader::MakeCacheFilePath("a.png?w=712"));
}

TEST_F(ImageLoading, TheCacheAnswersUntilItIsDamagedOrCleared) {
    const QString url = Serve("/a.png", 3) + "?signature=hush";
    const auto transfersAfterALoad = [&] {
        // Without the restart a repeated load could be answered from memory and would say nothing
        // about the file on disk.
        Restart();
        Load(url);
        Wait(0.2);
        return server.Count("/a.png");
    };

    EXPECT_EQ(transfersAfterALoad(), 1);
    EXPECT_EQ(transfersAfterALoad(), 1);
    // Bytes that do not decode are fetched anew and overwritten, so the load after that is
    // answered from the disk again.
    Files::Write(CacheFile(url), "damaged");
    EXPECT_EQ(transfersAfterALoad(), 2);
    EXPECT_EQ(transfersAfterALoad(), 2);
    ImageLoader::ClearCache();
    EXPECT_EQ(transfersAfterALoad(), 3);
    EXPECT_THAT(widths, ElementsAre(3, 3, 3, 3, 3));
    EXPECT_FALSE(Logged("hush"));
}

TEST_F(ImageLoading, TheSameBytesGiveTheSamePictureAndOtherBytesTheirOwn) {
    // A one-pixel picture in a file of three megabytes, padded with comments.
    QByteArray large = Blank(1).EncodeJpeg();
    // A JPEG comment segment: the marker fffe, then the length ffff, which includes its own two
    // bytes. One segment is 65537 bytes and 48 of them 3145776; they go in at offset 2, right
    // behind the start marker.
    const QByteArray comment = QByteArray::fromHex("fffeffff") + QByteArray(0xffff - 2, 'c');
    for (int padded = 0; padded < 48; ++padded) large.insert(2, comment);
    server.On("/large.jpg").Body(large);

    std::vector<Bitmap> pictures;
    const auto load = [&](const QString& url) {
        ImageLoader::Instance().Load(url)->Complete(
            {&Owner(), [&](const ImageLoader::Response& response) { pictures.push_back(response.Texture); }});
        Wait(0.2);
    };

    const QString url = Serve("/a.png", 3);
    load(url);
    load(url);
    // The address stays the same while the file changes, so the width of 4 shows that the memory
    // goes by content and not by address.
    Files::Write(CacheFile(url), Blank(4).EncodePng());
    load(url);
    load(server.Url("/large.jpg"));
    load(server.Url("/large.jpg"));
    ASSERT_EQ(pictures.size(), 5U);
    EXPECT_TRUE(pictures[0].IsSame(pictures[1]));
    EXPECT_EQ(pictures[2].Width(), 4);
    EXPECT_EQ(pictures[4].Width(), 1);
    EXPECT_FALSE(pictures[3].IsSame(pictures[4])) << "the large file is more than the memory holds";
}

// The page arrives but is no picture, so it fails and is not stored. The missing address is asked
// for four times, the first try and three more, before it answers its single 0.
TEST_F(ImageLoading, FailsOnceAndCachesNothing) {
    server.On("/page.png").Body("<html>");
    Load(server.Url("/page.png"));
    Load(server.Url("/missing.png"));
    Wait(8.5);
    EXPECT_THAT(widths, ElementsAre(0));
    Wait(5);
    EXPECT_THAT(widths, ElementsAre(0, 0));
    EXPECT_EQ(server.Count("/missing.png"), 4);
    EXPECT_FALSE(Files::Exists(CacheFile(server.Url("/page.png"))));
}

TEST_F(ImageLoading, FetchesPlainHttpFromAnyHostAndGivesUpAtOnceOnAnAddressItCannotFetch) {
    const QString url = Serve("/plain.png", 5);
    ASSERT_TRUE(url.startsWith("http://127.0.0.1:"));
    // A second spelling of the local host, so plain HTTP is not limited to the one address the
    // server reports.
    Load(QString(url).replace("127.0.0.1", "0.0.0.0"));
    // A foreign scheme, an empty host and no scheme at all; trying again could not help, so all
    // three answer within half a second.
    for (const char* refused : {"ftp://127.0.0.1/a.png", "http:///a.png", "a.png"}) Load(refused);
    Wait(0.5);
    EXPECT_THAT(widths, testing::UnorderedElementsAre(5, 0, 0, 0));
    EXPECT_FALSE(Logged("Retry count has reached max"));
}

TEST_F(ImageLoading, RunsFourAtATimeAndACancelledRequestNeverAnswers) {
    const auto awaitingRetry = Load(server.Url("/missing.png"));
    server.On("/slow/").Stall();
    std::vector<std::shared_ptr<ImageLoader::State>> requests;
    for (int width = 1; width <= 6; ++width) requests.push_back(Load(Serve(Format("/slow/{0}.png", width), width)));
    Wait(1);
    // The missing picture is between two tries here and takes none of the four places.
    EXPECT_EQ(server.Count("/slow/"), 4);

    // One request of each kind: waiting for its next try, running, and still queued. None may
    // answer, and the queued sixth must never reach the server.
    for (const auto& request : {awaitingRetry, requests.front(), requests.back()}) request->Cancel();
    server.Release();
    // Long enough for further tries of the missing picture, had the cancellation not ended them.
    Wait(12);
    EXPECT_THAT(widths, testing::UnorderedElementsAre(2, 3, 4, 5));
    EXPECT_EQ(server.Count("/missing.png"), 1);
    EXPECT_EQ(server.Count("/slow/6"), 0);
}

TEST_F(ImageLoading, ARemoteImageShowsOnlyWhatItWasLastGiven) {
    auto& row = Make<Component>("Photo");
    auto image = RootOf<RemoteImage>(row);
    const auto shownAfterAWhile = [&] {
        // Outlasts the server's delay of one second, so a dropped load would have arrived by now
        // and shown its width of 9.
        Wait(2);
        return image.GetSprite().ToBitmap().Width();
    };
    const auto loadSlowly = [&] {
        image.Load(Serve("/slow.png", 9), [](bool) { ADD_FAILURE() << "A dropped load answered"; });
        Wait(0.2);
        EXPECT_FALSE(image.GetSprite());
    };
    server.On("/slow.png").Delay(1);

    loadSlowly();
    image.Load(Serve("/fast.png", 2));
    EXPECT_EQ(shownAfterAWhile(), 2);

    loadSlowly();
    image.SetSprite(Blank(3));
    EXPECT_EQ(shownAfterAWhile(), 3);

    // An empty address answers with false, and the callback starts another load on the same image.
    // Clear has to drop whatever is under way at that point, leaving a width of 0.
    image.Load("", {&row, [&](bool arrived) {
                        if (!arrived) image.Load(ResourceManager::LoadGarageStamp("07_0001"));
                    }});
    EXPECT_TRUE(image.IsLoading());
    image.Clear();
    EXPECT_EQ(shownAfterAWhile(), 0);

    image.Load(ResourceManager::LoadGarageStamp("07_0001"));
    EXPECT_GT(shownAfterAWhile(), 0);

    loadSlowly();
    row.Destroy();
    Wait(2);
    // Every slow load in this test was dropped, the last by destroying its row, and none left a
    // file.
    EXPECT_FALSE(Files::Exists(CacheFile(server.Url("/slow.png"))));
}

TEST_F(ImageLoading, ThePlayerFitsAStillPictureAndCountsTheLoopsOfFrames) {
    using State = AnimatedImagePlayer::State;
    auto& player = Make<AnimatedImagePlayer>("AnimatedImagePlayer");
    const auto image = RootOf<Image>(player);
    image.SetSize({200, 200});
    image.Set("rotateOnLoading", true);

    server.On("/page.png").Body("<html>");
    player.LoadFromUrl(server.Url("/page.png"));
    // A load requested while another is under way is ignored, so the tall picture does not appear
    // although it is already served. The failed page leaves no sprite and an upright image.
    player.LoadFromUrl(Serve("/tall.png", 30, 60));
    Wait(1);
    EXPECT_FALSE(image.GetSprite());
    EXPECT_EQ(image.Rotation(), 0);

    player.LoadFromUrl(server.Url("/tall.png"));
    Wait(1);
    EXPECT_EQ(player.NowState(), State::None);
    // 30 × 60 is scaled to cover 200 × 200 by its shorter side, which gives 200 × 400. A still
    // picture has no frames to run, hence the state None.
    EXPECT_EQ(image.Size(), (Vector2{200, 400}));

    player.Show({.Success = true,
                 .AnimatedTextures = {{Blank(1), 0.1f}, {Blank(2), 0.1f}, {Blank(3), 0.1f}},
                 .LoopCount = 2,
                 .Width = 3,
                 .Height = 1});
    // Runs after each frame and notes a width only when it changes, so the list shows the sequence
    // and not how many frames each picture lasted.
    afterFrame = [&] {
        const int width = image.GetSprite().ToBitmap().Width();
        if (widths.empty() || widths.back() != width) widths.push_back(width);
    };
    // Two loops of three pictures at 0.1 seconds take 0.6; the rest of the time shows that no
    // third loop begins.
    Wait(2);
    EXPECT_THAT(widths, ElementsAre(1, 2, 3, 1, 2, 3));
    EXPECT_EQ(player.NowState(), State::Ready);
}

}  // namespace
}  // namespace velmor
