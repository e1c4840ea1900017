/*
 * Checks the clock set by the server's answers and the decisions that depend on it. Until an
 * answer arrives the phone's time is used; afterwards UtcNow runs on with frame time, while
 * UnixTime keeps the answered value. News, mile events and the scratch cache are tested one second
 * around their limits.
 */
#include "model/ServerTime.h"
#include "model/master/MCompensation.h"
#include "model/records/TScratchStatus.h"
#include "model/records/TTopics.h"
#include "model/records/TTopicsVote.h"
#include "tests/model/ModelFixture.h"

namespace velmor {
namespace {

using testing::ElementsAre;

class ServerTimeTest : public ModelFixture {
protected:
    // Ten days ahead of the phone, so that a result taken from the wrong clock stands out.
    static constexpr int Answered = Noon + 10 * Day;
};

TEST_F(ServerTimeTest, RunsOnFrameTimeFromTheLastAnswer) {
    EXPECT_FALSE(ServerTime::IsReady());
    EXPECT_EQ(ServerTime::UtcNow(), Now());

    ServerTime::SetServerTime(Answered);
    EXPECT_TRUE(ServerTime::IsReady());
    Step(150);
    SetPhoneTime(0);
    // 150 frames at 60 a second are 2.5 seconds. Setting the phone back to 1970 changes nothing.
    EXPECT_EQ(ServerTime::UtcNow().toMSecsSinceEpoch(), Answered * qint64{1000} + 2500);
    EXPECT_EQ(ServerTime::UnixTime(), Answered);
}

TEST_F(ServerTimeTest, PutsSpansIntoWords) {
    // The same moment as Noon, written in UTC, so spans measured from Now() come out exact.
    ServerTime::SetServerTime("2024-03-15 03:00:00");
    EXPECT_EQ(ServerTime::GetElapsedTimeString(Now().addDays(-45), 30), "Over 30 days ago");
    EXPECT_EQ(ServerTime::GetElapsedTimeString(Now().addSecs(-36 * Hour), 30), "36 h ago");
    EXPECT_EQ(ServerTime::GetTimeLeftString(Now().addSecs(51 * Hour)), "2 d 3 h");
    EXPECT_EQ(ServerTime::GetTimeLeftString(Now().addSecs(119)), "1 min");
}

TEST_F(ServerTimeTest, DecidesWhichNewsIsShown) {
    ServerTime::SetServerTime(Answered);
    // The start belongs to the window and the end does not. An end of 0 leaves a topic open-ended,
    // but a vote banner with that end stays hidden.
    const std::tuple<quint32, quint32, bool, bool> windows[] = {
        // Start, end, and whether a topic and a vote banner are shown.
        {0, 0, true, false},
        {Answered, Answered + 1, true, true},
        {Answered + 1, 0, false, false},
        {1, Answered, false, false},
        {1, 0, true, false},
    };
    for (const auto& [start, end, topic, banner] : windows) {
        TTopics::ReplaceAll(TTopics{.type = TopicsType::News, .start_at = start, .end_at = end});
        TTopicsVote::ReplaceAll(TTopicsVote{.start_at = start, .end_at = end});
        EXPECT_EQ(!TTopics::FindAllByType(TopicsType::All).empty(), topic) << start << " to " << end;
        EXPECT_EQ(TTopicsVote::GetTopicsVote().has_value(), banner) << start << " to " << end;
    }
    EXPECT_TRUE(TTopics::FindAllByType(TopicsType::Update).empty());

    // The last window of the loop is still stored, and it is one that shows the topic. The read
    // mark must outlast the restart.
    TTopics::FindAllByType(TopicsType::News).at(0).Read();
    Restart();
    EXPECT_THAT(Column(TTopics::GetAll(), &TTopics::isAlreadyRead), ElementsAre(true));
}

TEST_F(ServerTimeTest, TheLastAnswerDecidesTheMileEventAndTheScratchCache) {
    // Both events cover Answered, and the second is chosen.
    MCompensation::ReplaceAll({{.mile = 1, .start_time = Answered - 1, .end_time = INT_MAX},
                               {.mile = 2, .start_time = INT_MIN, .end_time = Answered + 1}});
    TScratchStatus::ReplaceAll(TScratchStatus{.expiration_date = Answered});
    ServerTime::SetServerTime(Answered);
    Wait(2);
    // Time has gone by since the answer, but these decisions still rest on the answered second.
    EXPECT_EQ(MCompensation::GetCurrentEvent().value().mile, 2);
    EXPECT_TRUE(TScratchStatus::ShouldUseChache());

    ServerTime::SetServerTime(Answered + 1);
    EXPECT_EQ(MCompensation::GetCurrentEvent().value().mile, 1);
    EXPECT_FALSE(TScratchStatus::ShouldUseChache());

    // The start is excluded here: an event that begins at the very second of the answer is not
    // current yet.
    MCompensation::ReplaceAll(MCompensation{.start_time = Answered + 1, .end_time = INT_MAX});
    EXPECT_FALSE(MCompensation::GetCurrentEvent());
}

}  // namespace
}  // namespace velmor
