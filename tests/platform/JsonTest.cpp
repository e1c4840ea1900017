/*
 * Reads and writes JSON through a small struct, compares the fields or the text that comes back,
 * and then checks the placeholder formatter. Car has plain, optional and list members with
 * defaults, so the same type covers members that are present, missing, null or of the wrong kind.
 * The writer is also driven directly, where texts and integer limits are compared byte for byte.
 * The tests share no state and need no order.
 */
#include "platform/codec/Json.h"
#include "platform/core/Format.h"
#include "tests/support/Sandbox.h"

namespace velmor {
namespace {

enum class Grade { Low, High };

struct Wheel {
    float size = 0;
    VELMOR_FIELDS(size)
};

struct Car {
    quint64 id = 0;
    QString name = "unnamed";
    int power = 0;
    Grade grade = Grade::Low;
    std::optional<Wheel> spare;
    OptionalList<Wheel> wheels;
    VELMOR_FIELDS(id, name, power, grade, spare, wheels)
};

TEST(Json, KeepsMemberOrderAndExactIds) {
    // The id is 2^64 - 1, which a double cannot hold, so it survives only if integers are never
    // read through one. The empty wheels list must be written back as [], unlike an absent one.
    const QByteArray text = R"({"id":18446744073709551615,"name":"カナタ \"1\"","power":-5,"grade":1,)"
                            R"("spare":{"size":0.1},"wheels":[]})";
    EXPECT_EQ(Json::Serialize(Json::Parse<Car>(text)), text);
}

TEST(Json, MissingAndNullMembersKeepTheirDefaultsAndUnknownOnesAreIgnored) {
    // The input names power before id; the output follows the order of VELMOR_FIELDS and leaves
    // out the absent spare and wheels.
    const auto car = Json::Parse<Car>(R"({"power":3,"other":[{}],"name":null,"id":7})");
    EXPECT_TRUE(car.wheels.IsAbsent());
    EXPECT_EQ(Json::Serialize(car), R"({"id":7,"name":"unnamed","power":3,"grade":0})");
}

TEST(Json, RefusesWhatDoesNotFit) {
    // The nesting sits in a member that Car does not have, so the depth limit has to hold for
    // skipped values too.
    const QByteArray nesting = QByteArray(100'000, '[') + QByteArray(100'000, ']');
    const QByteArray deep = R"({"other":)" + nesting + R"(,"id":1})";
    // The quote after an escaped backslash closes the name, so what follows is nesting.
    const QByteArray deepAfterAString = R"({"name":"\\","other":)" + nesting + R"(,"id":1})";
    // 4294967296 is 2^32, which would become 0 if it were cut to 32 bits, and the byte FF never
    // occurs in UTF-8.
    for (const QByteArray& text : QByteArrayList{"", "[]", R"({"name":1})", R"({"power":4294967296})",
                                                 R"({"power":1e300})", "{\"name\":\"\xFF\"}", deep, deepAfterAString})
        EXPECT_THROW(Json::Parse<Car>(text), JsonError) << text.left(30).toStdString();
}

TEST(Json, AnEscapedHalfOfASurrogatePairAloneReadsAsTheReplacementCharacter) {
    const QString replacement(QChar(0xFFFD));
    const struct {
        const char* escaped;
        QString read;
    } cases[] = {
        {R"(\ud83d)", replacement},
        {R"(\udc00x)", replacement + 'x'},
        {R"(\ud83d\u0041)", replacement + 'A'},
        {R"(\ud83d\ud83d\ude00)", replacement + QString::fromUtf8("\U0001F600")},
        {R"(\udc00\ud83d)", replacement + replacement},
    };
    for (const auto& [escaped, read] : cases)
        EXPECT_EQ(Json::Parse<Car>(R"({"name":")" + QByteArray(escaped) + R"("})").name, read) << escaped;
}

TEST(Json, RefusesABrokenEscapeAndAnythingAfterTheValue) {
    // The zero byte is appended as a character, so it belongs to the text, and a parser that
    // stopped at it would wrongly accept these.
    for (const QByteArray& text : {QByteArray(R"({"name":"\ud83d\u00"})"), QByteArray(R"({"name":"\ud83d\uZZZZ"})"),
                                   QByteArray(R"({"name":"\u12"})"), QByteArray(R"({"id":1})") + '\0',
                                   QByteArray(R"({"id":1})") + '\0' + "garbage", QByteArray(R"({"id":1} x)")})
        EXPECT_THROW(Json::Parse<Car>(text), JsonError) << text.toStdString();
}

TEST(Json, BracketsInsideAStringAreNoNesting) {
    const QByteArray brackets(100'000, '[');
    // The escaped quote does not end the name, while the last quote does, because the two
    // backslashes before it are a pair.
    const QByteArray text = R"({"name":"\")" + brackets + R"(\\"})";
    EXPECT_EQ(Json::Parse<Car>(text).name, '"' + QString(brackets) + '\\');
}

TEST(JsonWriter, EscapesTextsAsTheParserReadsThemAndSeparatesValues) {
    const QString loneSurrogate(QChar(0xD800));
    JsonWriter writer;
    writer.BeginArray();
    for (const QString& text : {QString(), QString("カナタ"), QString("\"1\""), QString("back\\slash"),
                                QString("\b\f\n\r\t"), QString("\x01\x1f\x7f"), loneSurrogate, QString("a/b")})
        writer.String(text);
    writer.Int64(std::numeric_limits<qint64>::min());
    writer.UInt64(std::numeric_limits<quint64>::max());
    writer.EndArray();
    EXPECT_EQ(writer.Text(), R"(["","カナタ","\"1\"","back\\slash","\b\f\n\r\t","\u0001\u001f)"
                             "\x7f"
                             R"(",")" +
                                 loneSurrogate.toUtf8() + R"(","a/b",-9223372036854775808,18446744073709551615])");
}

TEST(Format, FillsPlaceholdersOnce) {
    // The text put in for {1} is itself "{0}" and is not filled again. {4} has no argument and {x
    // is never closed, so both stay as written.
    EXPECT_EQ(Format("{1}{0:D3} {2:N0} {3:F1} {4} {x", -7, "{0}", 12480, 0.25f + 1), "{0}-007 12,480 1.3 {4} {x");
}

TEST(Format, FixedDecimalsRoundTheExactValueOfAFloat) {
    // 1.115f is a little above 1.115 and 2.675f a little below; their shortest texts hide that.
    const struct {
        float value;
        const char* fixed;
    } cases[] = {{1.115f, "1.12"}, {0.045f, "0.05"}, {2.675f, "2.67"}, {0.125f, "0.13"}, {-0.125f, "-0.13"}};
    // 0.125 is exact in binary and so a true tie, which goes away from zero on both sides: 0.13
    // and -0.13.
    for (const auto& [value, fixed] : cases) EXPECT_EQ(Format("{0:F2}", value), fixed) << value;
}

}  // namespace
}  // namespace velmor
