/*
 * Pins down the edge cases of the small containers and helpers: duplicate keys, empty input, lists
 * of unequal length, items destroyed while pooled. Most tests build a value, change it and compare
 * its whole serialized or listed form, so order counts as well as content. Only the pool test
 * needs a sandbox, since it creates real components.
 */
#include "framework/storage/SerializableDictionary.h"
#include "framework/storage/Serializer.h"
#include "framework/util/EnumUtil.h"
#include "framework/util/ImageUtil.h"
#include "framework/util/LinkedQueue.h"
#include "framework/util/library/ListUtil.h"
#include "framework/util/library/Ltsv.h"
#include "framework/util/library/ObjectPool.h"
#include "framework/util/library/SceneObjectUtil.h"
#include "tests/support/Sandbox.h"

namespace velmor {
namespace {

using testing::ElementsAre;
using Versions = SerializableDictionary<QString, qint64>;

TEST(SerializableDictionary, KeepsItsPairsInTwoListsThroughBothSerializers) {
    Versions versions;
    versions.Set("a", 1);
    versions.Set("b", 2);
    versions.Set("a", 3);
    // Setting "a" again replaces its value where it stands, so it stays ahead of "b". The two
    // field names are part of the stored format and must keep this exact spelling.
    EXPECT_EQ(JsonSerializer().Serialize(versions), R"({"dickey":["a","b"],"dicValue":[3,2]})");

    const MessagepackSerializer packer;
    versions = packer.Deserialize<Versions>(packer.Serialize(versions));
    // Removing and reading after the round trip shows that lookup by key works on a deserialized
    // dictionary, not just on one filled through Set.
    versions.Remove("a");
    EXPECT_EQ(versions["b"], 2);
    EXPECT_THROW(versions.Get("a"), std::out_of_range);
}

TEST(SerializableDictionary, ItsIndexerWritesAsSetAndReadsAsGet) {
    Versions versions;
    versions["a"] = 1;
    versions["b"] = 2;
    versions["a"] = 3;
    EXPECT_EQ(JsonSerializer().Serialize(versions), R"({"dickey":["a","b"],"dicValue":[3,2]})");
    // Reading an absent key through the indexer throws and adds nothing, unlike std::map, although
    // the same expression on the left of an assignment creates the entry.
    EXPECT_THROW([[maybe_unused]] const qint64 missing = versions["z"], std::out_of_range);
    EXPECT_FALSE(versions.HasKey("z"));
}

// Whatever has no partner is dropped, be it the key "b" or the value 9. If the surplus stayed, the
// later Set would append "c" and 3 at different positions and pair them with the wrong neighbours.
TEST(SerializableDictionary, ListsOfUnequalLengthPairNothingWrongly) {
    for (const QByteArray json : {R"({"dickey":["a","b"],"dicValue":[1]})", R"({"dickey":["a"],"dicValue":[1,9]})"}) {
        auto versions = JsonSerializer().Deserialize<Versions>(json);
        EXPECT_FALSE(versions.HasKey("b"));
        versions.Set("c", 3);
        EXPECT_EQ(JsonSerializer().Serialize(versions), R"({"dickey":["a","c"],"dicValue":[1,3]})");
    }
}

TEST(LinkedQueue, AnItemLeavesFromItsFirstPlaceOnly) {
    LinkedQueue<int> queue;
    for (const int item : {1, 2, 2}) queue.Enqueue(item);
    // Takes out just one of the two equal items, so 1 and 2 remain.
    queue.Remove(2);
    EXPECT_EQ(queue.Dequeue(), 1);
    EXPECT_EQ(queue.Dequeue(), 2);
    EXPECT_THROW(queue.Dequeue(), std::logic_error);
}

// The larger of the two ratios wins, so the result covers the rectangle and may overflow it on one
// side. For 100 × 200 in 50 × 80 the ratios are 0.5 and 0.4, which gives 50 × 100.
TEST(ImageUtil, FitsByTheShorterSideAndKnowsWholeSignaturesOnly) {
    EXPECT_EQ(ImageUtil::FitInRect(100, 200, 50, 80), (Vector2{50, 100}));
    EXPECT_EQ(ImageUtil::FitInRect(200, 100, 50, 80), (Vector2{160, 80}));
    EXPECT_EQ(ImageUtil::FitInRect(100, 100, 50, 80), (Vector2{80, 80}));

    const Bitmap image = Bitmap::Filled(2, 2, Color::Black());
    const QByteArray png = image.EncodePng();
    const QByteArray jpeg = image.EncodeJpeg();
    EXPECT_TRUE(ImageUtil::IsPng(png) && ImageUtil::IsJpeg(jpeg));
    EXPECT_FALSE(ImageUtil::IsPng(jpeg) || ImageUtil::IsJpeg(png));
    // A PNG signature has eight bytes, so seven are not enough; input that is too short or empty
    // is answered with false.
    EXPECT_FALSE(ImageUtil::IsPng(png.left(7)) || ImageUtil::IsJpeg(jpeg.left(9)) || ImageUtil::IsPng({}));
}

// Has a negative value and a gap between 1 and 6, so neither counting up from zero nor stopping at
// the first hole would find every member.
enum class Gear { Reverse = -1, Neutral, First, Top = 6 };

TEST(EnumUtil, FindsTheDeclaredValuesAndTheirNames) {
    using Gears = EnumUtil<Gear>;
    // Reverse comes last although it is -1: the order is that of the values taken as unsigned.
    EXPECT_THAT(Gears::GetAllInList(), ElementsAre(Gear::Neutral, Gear::First, Gear::Top, Gear::Reverse));
    EXPECT_THAT(Gears::GetAllInList(), testing::Contains(Gears::GetRandom()));
    EXPECT_EQ(Gears::KeyToType("Top"), Gear::Top);
    EXPECT_THROW(Gears::KeyToType("top"), std::invalid_argument);
}

TEST(ArrayUtil, JoinsChoosesAndShufflesRepeatably) {
    const std::vector numbers{1, 2, 3, 4, 5, 6};
    EXPECT_EQ(IEnumerableExtention::Join(numbers, ','), "1,2,3,4,5,6");
    // An empty list yields the default value of its element type instead of failing.
    EXPECT_EQ(ArrayUtil::RandomChoice(std::vector<int>()), 0);
    const auto shuffled = ArrayUtil::ShufflePredictably(numbers, 7);
    EXPECT_EQ(shuffled, ArrayUtil::ShufflePredictably(numbers, 7));
    // Holds for seed 7 in particular; another seed could happen to return the original order.
    EXPECT_NE(shuffled, numbers);
    EXPECT_THAT(shuffled, testing::UnorderedElementsAreArray(numbers));
}

TEST(Ltsv, SplitsAtTheFirstColonAndLetsTheLaterFieldWin) {
    // The later a:2 takes the place of the first a, the leading blank and the carriage return
    // vanish, and "bare", having no colon, becomes an empty key with an empty value. The final
    // line break adds no further row.
    EXPECT_EQ(LTSV::Ltsv(" a:1\tb:x:y\ta:2\r\nbare\n").ToString(), "a:2\tb:x:y\n:");
}

TEST(ObjectPool, HandsOutNoComponentThatWasDestroyedMeanwhile) {
    struct Spare : Component {};
    Sandbox sandbox;
    auto& pool = EngineObjectPool::Instance();
    Spare& first = pool.Add<Spare>();
    Spare& second = pool.Add<Spare>();
    pool.Push(Ref(&first));
    pool.Push(Ref(&second));
    // The first is destroyed because a second of its type exists; after that the second is the
    // only one left and stays.
    EXPECT_TRUE(SceneObjectUtil::DestroyIfAlreadyExists(first));
    EXPECT_FALSE(SceneObjectUtil::DestroyIfAlreadyExists(second));
    // The destroyed component uses up one Pull, which comes back empty; the next one reaches the
    // living component.
    EXPECT_FALSE(pool.Pull<Spare>());
    EXPECT_EQ(pool.Pull<Spare>().Get(), &second);
}

}  // namespace
}  // namespace velmor
