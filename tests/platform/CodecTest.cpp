/*
 * Tests the codecs with published vectors, hand-made blocks, round trips and damaged input. The
 * usual pattern is to encode something, change or cut a few bytes, and expect the reader to refuse
 * it instead of returning wrong data. Limits on unpacked size and nesting are tried as well, so
 * that small input cannot demand huge memory or stack. The picture tests also compare decoding at
 * once with decoding on first use, where a failure shows up only later, in the sandbox's log.
 */
#include <QImage>

#include "framework/storage/Hash.h"
#include "platform/codec/Aes.h"
#include "platform/codec/JsonValue.h"
#include "platform/codec/Lz4.h"
#include "platform/codec/MessagePack.h"
#include "platform/codec/Seal.h"
#include "platform/codec/Zip.h"
#include "platform/graphics/Bitmap.h"
#include "tests/support/Sandbox.h"

namespace velmor {
namespace {

// fromHex skips characters that are not hex digits, so the spaces that separate fields in a
// literal do no harm.
QByteArray Hex(const char* digits) {
    return QByteArray::fromHex(digits);
}

const QByteArray Iv = Hex("000102030405060708090a0b0c0d0e0f");

TEST(Aes, MatchesTheCbcVectorsOfNistSp800_38A) {
    const QByteArray plain = Hex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51");
    const std::pair<const char*, const char*> vectors[] = {
        {"2b7e151628aed2a6abf7158809cf4f3c", "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"},
        {"8e73b0f7da0e6452c810f32b809079e562f8ead2522c6b7b",
         "4f021db243bc633d7178183a9fa071e8b4d9ada9ad7dedf4e5e738763f69145a"},
        {"603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4",
         "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"},
    };
    for (const auto& [key, expected] : vectors) {
        const QByteArray cipher = Aes::Encrypt(plain, Hex(key), Iv).value();
        // The published vectors have no padding, so only the first 32 bytes can be compared with
        // them. The last 16 of the 48 are the padding block.
        EXPECT_EQ(cipher.left(32), Hex(expected));
        EXPECT_EQ(cipher.size(), 48) << "whole blocks gain a block of padding";
        EXPECT_EQ(Aes::Decrypt(cipher, Hex(key), Iv), plain);
    }
}

TEST(Aes, RefusesBadSizesAndPadding) {
    const QByteArray key(16, 'k');
    // Seventeen bytes pad to 32. Cutting to 31 leaves a broken block, while cutting to 16 leaves a
    // whole block that decrypts to "seventeen letter", whose last byte is no valid padding length.
    const QByteArray cipher = Aes::Encrypt("seventeen letters", key, Iv).value();
    EXPECT_FALSE(Aes::Encrypt("x", QByteArray(17, 'k'), Iv));
    EXPECT_FALSE(Aes::Encrypt("x", key, "short"));
    EXPECT_FALSE(Aes::Decrypt({}, key, Iv));
    EXPECT_FALSE(Aes::Decrypt(cipher.left(31), key, Iv));
    EXPECT_FALSE(Aes::Decrypt(cipher.left(16), key, Iv));
    // Empty text still encrypts to one block of padding, so it comes back as an empty value,
    // unlike empty cipher text, which is refused above.
    EXPECT_EQ(Aes::Decrypt(Aes::Encrypt({}, key, Iv).value(), key, Iv), QByteArray());

    QString error;
    Aes::Decrypt(cipher.left(16), key, Iv, &error);
    EXPECT_TRUE(error.endsWith("bad decrypt")) << error.toStdString();
    Aes::Decrypt(cipher, QByteArray(17, 'k'), Iv, &error);
    EXPECT_EQ(error, "Specified key of 17 bytes is not a valid AES key");
}

TEST(Hash, MatchesTheVectorsOfFips180) {
    // Generate gives SHA-1 as 40 lower-case hex digits.
    EXPECT_EQ(Hash::Generate("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(Hash::Generate({}), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
    EXPECT_EQ(Hash::GenerateSha512("abc"),
              "ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a"
              "2192992a274fc1a836ba3c23a3feebbd454d4423643ce80e2a9ac94fa54ca49f");
}

TEST(Lz4, ReadsRawBlocksOfExactlyTheAnnouncedSize) {
    // Two literals, a match of ten at distance two, five closing literals.
    const QByteArray block = Hex("26 6162 0200 50 68656c6c6f");
    // In the token 26 the high digit counts the literals, 2, and the low digit is the match length
    // less four, so 6 means 10. The distance 0200 is little-endian 2. Together 2 + 10 + 5 makes 17
    // bytes.
    EXPECT_EQ(Lz4::Decompress(block, 17), QByteArray("ababababababhello"));
    // Sizes one below and one above the true 17 must fail too: the size is a promise to be met
    // exactly, not an upper limit.
    for (const qint64 size : {-1LL, 0LL, 16LL, 18LL, 1LL << 27, 1LL << 40})
        EXPECT_FALSE(Lz4::Decompress(block, size)) << size;
    // Four bytes end in the middle of the two-byte distance.
    EXPECT_FALSE(Lz4::Decompress(block.left(4), 17));

    for (const QByteArray& bytes : {QByteArray(), QByteArray("x"), QByteArray(4 << 20, '\0')})
        EXPECT_EQ(Lz4::Decompress(Lz4::Compress(bytes).value(), bytes.size()), bytes);
}

TEST(Lz4, ALongSearchOverManyMebibytesMakesOneBlockThatReadsBackWhole) {
    QByteArray rows;
    // A row takes at least 24 bytes, so there are fewer than 220,000 of them and row * 7919 stays
    // within int.
    for (int row = 0; rows.size() < (5 << 20); ++row)
        rows += R"({"id":)" + QByteArray::number(row) + R"(,"name":"car )" + QByteArray::number(row * 7919 % 10007) +
                "\"},";
    QByteArray noise(3 << 20, Qt::Uninitialized);
    quint32 state = 1;
    // Unsigned arithmetic wraps, which this generator relies on. The top byte is taken because the
    // low bits of such a generator repeat after short periods. The fixed seed gives the same noise
    // on each run.
    for (char& byte : noise) byte = char((state = state * 1664525 + 1013904223) >> 24);
    // Rows that repeat across the parts, bytes that match nothing, and both in one block.
    for (const QByteArray& bytes : {rows, noise, noise.left(1 << 20) + rows.left(3 << 20)}) {
        const QByteArray block = Lz4::Compress(bytes, 5).value();
        EXPECT_EQ(Lz4::Decompress(block, bytes.size()), bytes);
        // The longer search may not cost size: its block must be no larger than the default one,
        // even for noise.
        EXPECT_LE(block.size(), Lz4::Compress(bytes).value().size());
    }
}

TEST(Zip, RoundTripsAndRefusesDamagedOrOversizedArchives) {
    // The unpacked sizes add up to 1000 + 0 + 4 = 1004, which is exactly the limit given to Read
    // below. A limit of 1003 is refused further down.
    const std::vector<Zip::Entry> entries{{"車.png", QByteArray(1000, 'a')}, {"empty", {}}, {"b/c", "text"}};
    const QByteArray archive = Zip::Write(entries);
    EXPECT_EQ(Zip::Read(archive, 1004), entries);
    EXPECT_EQ(Zip::Read(Zip::Write({})), std::vector<Zip::Entry>{});
    // A repeated name makes Write return an empty archive, so neither entry silently wins.
    EXPECT_TRUE(Zip::Write({{"twice", "1"}, {"twice", "2"}}).isEmpty());
    // A stored entry keeps its bytes as they are, and reads back like a deflated one.
    const QByteArray stored = Zip::Write({{"loop.wav", QByteArray(1000, 'a'), false}});
    EXPECT_TRUE(stored.contains(QByteArray(1000, 'a')));
    EXPECT_EQ(Zip::Read(stored), (std::vector<Zip::Entry>{{"loop.wav", QByteArray(1000, 'a')}}));
    QByteArray damaged = stored;
    // Stored bytes need no inflating, so the archive still parses. Only a check of the content
    // itself can notice this change.
    damaged[stored.indexOf(QByteArray(1000, 'a')) + 500] = 'b';
    EXPECT_FALSE(Zip::Read(damaged));
    // Unpacked one at a time, the damaged file alone is refused.
    const QByteArray two = Zip::Write({{"loop.wav", QByteArray(1000, 'a'), false}, {"tap.wav", "tap", false}});
    QByteArray oneDamaged = two;
    oneDamaged[two.indexOf(QByteArray(1000, 'a')) + 500] = 'b';
    const auto partly = Zip::Archive::Open(oneDamaged);
    ASSERT_TRUE(partly);
    EXPECT_EQ(partly->Names(), QStringList({"loop.wav", "tap.wav"}));
    EXPECT_EQ(partly->Unpack(0), std::nullopt);
    EXPECT_EQ(partly->Unpack(1), "tap");
    EXPECT_EQ(partly->Unpack(2), std::nullopt);
    // The two entries unpack to 1000 + 3 = 1003 bytes, so a limit of 1002 already fails in Open,
    // before anything is unpacked.
    EXPECT_FALSE(Zip::Archive::Open(two, 1002));

    EXPECT_FALSE(Zip::Read(archive, 1003));
    EXPECT_FALSE(Zip::Read({}));
    EXPECT_FALSE(Zip::Read(archive.chopped(10)));
    QByteArray flipped = archive;
    flipped[archive.indexOf("b/c") + 5] ^= 1;
    EXPECT_FALSE(Zip::Read(flipped));
}

TEST(MessagePack, DeepNestingIsAnErrorInBothDirections) {
    // A reader that recursed without a depth limit could exhaust the stack here. The nesting has
    // to end in a JsonError that callers can catch.
    EXPECT_THROW(MessagePack::FromJson(QByteArray(500'000, '[') + QByteArray(500'000, ']')), JsonError);
    // In MessagePack 0x91 opens an array of one element, so each such byte adds a level around the
    // final 1.
    EXPECT_THROW(MessagePack::ToJson(QByteArray(500'000, '\x91') + '\x01'), JsonError);
}

TEST(Bitmap, ASmallFileNeverUnpacksToAHugePictureOrText) {
    // One bit a pixel in a single colour packs into a small file, but at four bytes a pixel the
    // picture would take 268,960,000 bytes, just over 256 MiB.
    QImage huge(8200, 8200, QImage::Format_Mono);
    huge.fill(0);
    const QByteArray file = Bitmap(huge).EncodePng();
    ASSERT_FALSE(file.isEmpty());
    EXPECT_FALSE(Bitmap::Decode(file));

    QImage annotated = Bitmap::Filled(3, 2, Color::Black()).ToQt();
    annotated.setText("latin", QString(100'000, 'a'));
    // Kana does not fit Latin-1, so PNG has to keep it in another kind of text chunk than the text
    // above. Both kinds must be dropped.
    annotated.setText("kana", QString(100'000, u'あ'));
    const Bitmap decoded = Bitmap::Decode(Bitmap(annotated).EncodePng());
    EXPECT_TRUE(decoded == Bitmap(annotated));
    EXPECT_EQ(decoded.ToQt().textKeys().size(), 0);
}

TEST(Bitmap, APictureReadWhenUsedHasItsSizeAtOnceAndItsPixelsOrABlankOfThatSize) {
    const Sandbox phone;
    const QByteArray jpeg = Bitmap::Filled(16, 8, Color::FromQt(Qt::red)).EncodeJpeg(90);
    const Bitmap eager = Bitmap::Decode(jpeg);
    const Bitmap lazy = Bitmap::DecodeWhenUsed(jpeg);
    ASSERT_TRUE(lazy);
    EXPECT_EQ(lazy.Width(), 16);
    EXPECT_EQ(lazy.Height(), 8);
    EXPECT_TRUE(lazy == eager);

    // Three codes one bit long cannot be: the header reads, the pixels do not.
    QByteArray damaged = jpeg;
    const qsizetype table = damaged.indexOf("\xFF\xC4");
    ASSERT_GE(table, 0);
    // After the two marker bytes come two of length and one naming the table, so the 16 counts of
    // codes per bit length start at offset 5.
    const qsizetype counts = table + 5;
    int moved = 0;
    // Takes three codes away from longer lengths and books them as one-bit codes, of which at most
    // two can exist. The total stays the same, so the list of symbols after the counts still has
    // the right length.
    for (qsizetype length = counts + 1; length < counts + 16 && moved < 3; ++length)
        for (; damaged[length] > 0 && moved < 3; ++moved) damaged[length] = char(damaged[length] - 1);
    damaged[counts] = char(damaged[counts] + moved);
    ASSERT_FALSE(Bitmap::Decode(damaged));
    const Bitmap blank = Bitmap::DecodeWhenUsed(damaged);
    ASSERT_TRUE(blank);
    EXPECT_EQ(blank.Width(), 16);
    // Asking for the width must not decode. This check has to come before Pixel, which triggers
    // the decoding and with it the log entry.
    EXPECT_FALSE(phone.Logged("cannot be decoded"));
    EXPECT_EQ(blank.Pixel(3, 3), Color::Clear());
    EXPECT_EQ(blank.ToQt().size(), QSize(16, 8));
    EXPECT_TRUE(phone.Logged("A picture of 16 x 8 pixels cannot be decoded"));

    // A header that announces more pixels than Qt allows is refused at once, as when decoding.
    QByteArray huge = jpeg;
    const qsizetype frame = huge.indexOf("\xFF\xC0");
    ASSERT_GE(frame, 0);
    // Past the marker, two length bytes and one of precision lie height and width, two bytes each.
    // 0x7530 is 30000, so the header now claims 900 million pixels.
    huge.replace(frame + 5, 4, QByteArray::fromHex("75307530"));
    EXPECT_FALSE(Bitmap::DecodeWhenUsed(huge));

    // A PNG file the same way, without the text chunks that decoding would inflate.
    QImage annotated = Bitmap::Filled(12, 5, Color::FromQt(Qt::blue)).ToQt();
    annotated.setText("latin", QString(100'000, 'a'));
    const QByteArray png = Bitmap(annotated).EncodePng();
    const Bitmap lazyPng = Bitmap::DecodeWhenUsed(png);
    ASSERT_TRUE(lazyPng);
    EXPECT_EQ(lazyPng.Width(), 12);
    EXPECT_EQ(lazyPng.Height(), 5);
    EXPECT_TRUE(lazyPng == Bitmap::Decode(png));
    EXPECT_EQ(lazyPng.ToQt().textKeys().size(), 0);

    QByteArray damagedPng = png;
    const qsizetype pixels = damagedPng.indexOf("IDAT");
    ASSERT_GE(pixels, 0);
    // The chunk's data starts 4 bytes after its name, with two bytes of zlib header. Offset 6 is
    // therefore the first byte of the packed pixels, and the picture's header stays intact.
    damagedPng[pixels + 6] = char(damagedPng[pixels + 6] ^ 0x55);
    ASSERT_FALSE(Bitmap::Decode(damagedPng));
    const Bitmap blankPng = Bitmap::DecodeWhenUsed(damagedPng);
    ASSERT_TRUE(blankPng);
    EXPECT_FALSE(phone.Logged("A picture of 12 x 5 pixels cannot be decoded"));
    EXPECT_EQ(blankPng.ToQt().size(), QSize(12, 5));
    EXPECT_TRUE(phone.Logged("A picture of 12 x 5 pixels cannot be decoded"));

    // The opening bytes of a JPEG or PNG are not enough: without a readable size there is no blank
    // picture to stand in, so the result is empty.
    for (const QByteArray& none : {QByteArray("\xFF\xD8 not a picture"), QByteArray("\x89PNG not a picture"),
                                   QByteArray("<html>"), QByteArray()})
        EXPECT_FALSE(Bitmap::DecodeWhenUsed(none)) << none.toStdString();
}

TEST(Seal, OpensWhatAnEarlierBuildSealedAndNothingAltered) {
    // Made by `Close` in an earlier build: saves written then must go on opening.
    const QByteArray sealed = Hex(
        "6bf60b41a7f1a97fba955cc6aba06c4fecb61bedf65d41c8ec9307efebba224478f3e9a35d2fcde5c9dd9963a102406cb738e6955d1321"
        "54848cd1a2a8fadde921e9072feb5282389c8e6a8fd4d442e3eacfea0b115723778a5bcafd");
    const QByteArray password = "d3faabd9c8d3e9ce07b07277fe2059e8";
    EXPECT_EQ(Seal::Open(sealed, password), "The garage and licence of a returning player");
    EXPECT_EQ(Seal::Open(*Seal::Close("again", password), password), "again");

    QByteArray altered = sealed;
    // One flipped bit, a password that differs only in its last character and a missing final byte
    // must each give nullopt, not garbled text.
    altered[40] = char(altered[40] ^ 1);
    for (const auto& [bytes, key] :
         std::initializer_list<std::pair<QByteArray, QByteArray>>{{altered, password},
                                                                  {sealed, "d3f1c8a9b2e7465f90a1c3e5b7d9f2a5"},
                                                                  {sealed, ""},
                                                                  {sealed.chopped(1), password}})
        EXPECT_EQ(Seal::Open(bytes, key), std::nullopt);
    EXPECT_EQ(Seal::Close("plain", ""), std::nullopt);
}

}  // namespace
}  // namespace velmor
