/*
 * Checks rank windows, shop item grades and the inquiry mail against fixed expected values. The
 * fixture is also a Sandbox and installs the test settings before a test body runs. What the mail
 * helper opens is then read back from the sandbox's list of opened addresses.
 */
#include "model/UserBasic.h"
#include "model/VelmorUtil.h"
#include "model/records/TCar.h"
#include "tests/support/TestSettings.h"

namespace velmor::VelmorUtil {
namespace {

class VelmorUtilTest : public testing::Test, public Sandbox {
protected:
    VelmorUtilTest() { InstallTestSettings(*this); }
};

TEST_F(VelmorUtilTest, RankWindowsFollowEachOther) {
    EXPECT_EQ(RankingScope(RankingType::Timeattack, 0), (RankWindow{1, 100}));
    // Windows count from 0 and differ in width: the first covers ranks 1 to 100, the third 201 to
    // 400.
    EXPECT_EQ(RankingScope(RankingType::Timeattack, 2), (RankWindow{201, 400}));
    EXPECT_EQ(RankingScope(RankingType::GhostCompetition, 0), (RankWindow{1, 150}));
    EXPECT_EQ(RankingScope(RankingType::Timeattack, 6), (RankWindow{1, 1}));
    EXPECT_EQ(RankingScope(RankingType::Timeattack, -1), (RankWindow{1, 1}));
    EXPECT_EQ(RankingScope(RankingType::Tamvale, 0), (RankWindow{1, 1}));
}

TEST_F(VelmorUtilTest, ShopGradesChangeAtTheirBounds) {
    for (const auto& [count, tune, cancel] :
         {std::tuple(20, "C", "A"), {21, "B", "B"}, {30, "B", "B"}, {31, "A", "B"}, {50, "A", "B"}, {51, "A", "C"}}) {
        TCar car;
        // One count drives both grades: 20 to 21 moves tune from C to B and cancel from A to B.
        car.tune_power = car.previous_consecutive_wins = count;
        EXPECT_EQ(FulltuneItemName(car).right(1), tune) << count;
        EXPECT_EQ(LoseCancelItemName(car).right(1), cancel) << count;
    }
}

TEST_F(VelmorUtilTest, TheInquiryMailNamesThePlayerOnLinesOfTheirOwn) {
    UserBasic::SetHumanId("42");
    OpenInquiryMail();
    UserBasic::SetInquiryId("a&b");
    OpenInquiryMail();

    const QStringList& mails = devices.opener.opened;
    ASSERT_EQ(mails.size(), 2);
    EXPECT_TRUE(mails[0].startsWith("mailto:?to=&subject=A%20question"));
    EXPECT_TRUE(mails[0].contains("%20H-42%0D%0ASystem%3A%20Test%20OS%201%0D%0A"));
    // An unescaped & would start another mailto field.
    EXPECT_TRUE(mails[1].contains("%20a%26b%0D%0A"));
}

}  // namespace
}  // namespace velmor::VelmorUtil
