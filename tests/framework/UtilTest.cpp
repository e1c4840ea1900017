/*
 * Pins down the results of the small formatting, date, text and number helpers, mostly at the
 * values where an answer changes. Most cases are plain calls with a fixed result. Those on ages,
 * dates and the retry timer also depend on the sandbox's clock, which a test can set or step
 * forward.
 */
#include <QImage>

#include "framework/util/DateTimeExtension.h"
#include "framework/util/DateTimeUtil.h"
#include "framework/util/VelmorUtil.h"
#include "framework/util/library/MathUtil.h"
#include "framework/util/library/RetryTimer.h"
#include "framework/util/library/TextUtil.h"
#include "tests/support/TestSettings.h"

namespace velmor {
namespace {

class UtilTest : public testing::Test, public Sandbox {};

TEST_F(UtilTest, FormatsTimesAndAccessCodes) {
    // Times are in milliseconds: 83,456 is 1 minute, 23 seconds and 456. Minutes run on past 99
    // instead of turning into hours, and zero gives an empty text, not a row of zeros.
    for (const auto& [time, text] :
         {std::pair(83'456, "01’23”456"), {7, "00’00”007"}, {6'000'000, "100’00”000"}, {0, ""}})
        EXPECT_EQ(VelmorUtil::FormatTimeAttackString(time), text);
    EXPECT_EQ(VelmorUtil::FormatAccessCodeString("01234567890123456789"), "0123-4567-8901-2345-6789");
    // Only 19 digits: a code of the wrong length gives an empty text instead of a partly grouped
    // one.
    EXPECT_EQ(VelmorUtil::FormatAccessCodeString("0123456789012345678"), "");
}

TEST_F(UtilTest, TurnsPicturesClockwiseAndCopiesThemReadable) {
    QImage image(2, 1, QImage::Format_RGBA8888);
    image.setPixelColor(0, 0, Qt::red);
    image.setPixelColor(1, 0, Qt::blue);
    const Bitmap turned = VelmorUtil::RotateTexture(Bitmap(image));
    ASSERT_EQ(std::pair(turned.Width(), turned.Height()), std::pair(1, 2));
    // Row 0 of a bitmap is the bottom one. Turned clockwise, the left pixel (red) goes to the top
    // and the right one (blue) to the bottom.
    EXPECT_EQ(turned.Pixel(0, 0), Color::Rgb(0, 0, 255)) << "blue at the bottom";
    EXPECT_EQ(turned.Pixel(0, 1), Color::Rgb(255, 0, 0));
    EXPECT_EQ(VelmorUtil::DuplicateTexture(Sprite(turned)), turned);
}

TEST_F(UtilTest, SaysHowLongAgo) {
    InstallTestSettings(*this);
    constexpr int Day = 86'400;
    // Ages are in seconds and round down to whole units: one second short of a day is still 23 h,
    // and one short of 99 days is 98 d. A time in the future, here a day ahead, counts as just
    // now.
    for (const auto& [age, text] : {std::pair(-Day, "Just now"),
                                    {599, "Just now"},
                                    {600, "10 min ago"},
                                    {3600, "1 h ago"},
                                    {Day - 1, "23 h ago"},
                                    {99 * Day - 1, "98 d ago"},
                                    {99 * Day, "Over 99 days ago"}})
        EXPECT_EQ(VelmorUtil::FormatlastPlayedAtString(Now().toSecsSinceEpoch() - age), text);
}

TEST_F(UtilTest, ConvertsAndShowsDates) {
    SetNow(QDateTime({2024, 6, 1}, {0, 0}, Qt::UTC));
    // This is 15:00 UTC on 29 February 2024, which is midnight on 1 March at nine hours ahead. The
    // year is left out because it is the current one, while the epoch below shows its year.
    EXPECT_EQ(DateTimeExtension::ToPrettyDateTimeString(Clock::ToLocal(DateTimeUtil::FromUnixTime(1'709'218'800))),
              "03/01 00:00:00");
    EXPECT_EQ(DateTimeExtension::ToPrettyDateTimeString(DateTimeUtil::UnixEpoch()), "1970/01/01 00:00:00");
    // A time beyond the calendar's range is held at year 9999. Text that cannot be parsed gives a
    // date in year 1, so callers get no exception in either case.
    EXPECT_EQ(DateTimeUtil::FromUnixTime(std::numeric_limits<qint64>::max()).date().year(), 9999);
    EXPECT_EQ(DateTimeUtil::ToUnixTime(DateTimeUtil::Parse("1970/01/01 09:00:05")), 5);
    EXPECT_EQ(DateTimeUtil::Parse("soon").date().year(), 1);
    // Weeks start on Sunday: 1 June 2024 is a Saturday and makes up week 1 alone, so the 2nd opens
    // week 2. The 30th, again a Sunday, opens the sixth.
    EXPECT_EQ(DateTimeUtil::GetNumberOfWeek(QDate(2024, 6, 2)), 2);
    EXPECT_EQ(DateTimeUtil::GetNumberOfWeek(2024, 6), 6);
}

TEST_F(UtilTest, TakesTextsApart) {
    using namespace StringExtension;
    EXPECT_EQ(SplitByURL("see https://a.example/b-c?d=1 now"),
              QStringList({"see ", "https://a.example/b-c?d=1", " now"}));
    EXPECT_EQ(SplitByURL("http://a.example!"), QStringList({"http://a.example", "!"}));
    // An empty text still gives one piece, the empty text itself, not an empty list.
    EXPECT_EQ(SplitByURL(""), QStringList(""));
    EXPECT_EQ(ToIntArray(" 1, -20", ','), std::vector({1, -20}));
    EXPECT_THROW(ToByteArray("1,256", ','), std::invalid_argument);
    EXPECT_EQ(Base64Converter().Encode("あ"), "44GC");
    EXPECT_EQ(Base64Converter().Decode("44GC"), "あ");
    EXPECT_EQ(VelmorUtil::ReverseString("a𠮷b"), "b𠮷a");
}

TEST_F(UtilTest, WorksWithNumbers) {
    // Letters count like spreadsheet columns, without a zero digit: 702 is 26 × 26 + 26, hence ZZ,
    // and 703 needs a third letter.
    for (const auto& [number, letters] : {std::pair(0, ""), {26, "Z"}, {27, "AA"}, {702, "ZZ"}, {703, "AAA"}})
        EXPECT_EQ(IntEx::ToAlphabet(number), letters);
    // Halves go to the even neighbour, so 2.5 becomes 2 but 3.5 becomes 4.
    for (const auto& [value, rounded] : {std::pair(2.5, 2), {3.5, 4}, {-2.5, -2}, {2.6, 3}})
        EXPECT_EQ(MathUtil::Round(value, 0), rounded);
    // Nine numbers are asked for, but 1 to 4 holds only four, so each comes once and the call
    // still ends. In the next case the range ends before it starts, and only its start is
    // returned.
    EXPECT_THAT(ArrayUtil::RandomUniqueNumbers(1, 4, 9), testing::UnorderedElementsAre(1, 2, 3, 4));
    EXPECT_EQ(ArrayUtil::RandomUniqueNumbers(5, 3, 4), std::vector({5}));
}

TEST_F(UtilTest, TheRetryWaitDoublesUntilStopped) {
    RetryTimer timer;
    const auto waitOnce = [&] {
        const double start = Clock::Time();
        timer.Start();
        EXPECT_TRUE(StepUntil([&] { return timer.CanRetry(); }));
        // Rounding absorbs the part of a step by which the clock may overshoot the wait. The timer
        // is shared between the calls, which is why the wait grows from 2 to 4 until Stop sets it
        // back.
        return qRound(Clock::Time() - start);
    };
    EXPECT_EQ(waitOnce(), 2);
    EXPECT_EQ(waitOnce(), 4);
    timer.Stop();
    EXPECT_EQ(waitOnce(), 2);
}

}  // namespace
}  // namespace velmor
