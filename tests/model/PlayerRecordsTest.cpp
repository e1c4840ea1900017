/*
 * Checks what the player's record tables return for display: filtered and sorted lists, pages,
 * ages, countdowns and capped counts. Each test stores a few rows, mostly with just the fields
 * that matter to it, and reads them back through the record type's own queries. Times are offsets
 * from the fixture's Noon, so expected texts depend on that date and on Japanese local time. The
 * limits are tested at the last value inside and the first outside.
 */
#include "model/UserBasic.h"
#include "model/master/MScratchItem.h"
#include "model/records/TFriend.h"
#include "model/records/TMileHistory.h"
#include "model/records/TScratchItemBox.h"
#include "model/records/TScratchStatus.h"
#include "model/records/TTamvaleSchedule.h"
#include "model/records/TTicket.h"
#include "model/records/TTimeline.h"
#include "model/records/TUserStatus.h"
#include "model/records/TVote.h"
#include "tests/model/ModelFixture.h"

namespace velmor {
namespace {

using testing::ElementsAre;

class PlayerRecordsTest : public ModelFixture {};

TEST_F(PlayerRecordsTest, ATimelineEntryTellsItsAge) {
    // Units up to hours are cut off, not rounded. Days fit the calendar: 36 hours back is midnight
    // at the start of 14 March, one day ago, while 37 hours back falls on 13 March, two days ago.
    // An old entry shows its date; 75 days before 15 March 2024 is the last day of 2023. A date in
    // the future counts as now.
    const std::pair<int, const char*> cases[] = {
        {-30, "0 s ago"},         {59, "59 s ago"},       {60, "1 min ago"},
        {Hour - 1, "59 min ago"}, {Hour, "1 h ago"},      {Day - 1, "23 h ago"},
        {36 * Hour, "1 d ago"},   {37 * Hour, "2 d ago"}, {75 * Day, "2023/12/31"}};
    for (const auto& [age, text] : cases) EXPECT_EQ(TTimeline{.date = Noon - age}.TimelineDate(), text);
    // This many seconds cannot be turned into milliseconds in 64 bits, yet the entry must still
    // read as a future one.
    EXPECT_EQ(TTimeline{.date = LLONG_MAX}.TimelineDate(), "0 s ago");
}

TEST_F(PlayerRecordsTest, TheTimelineIsFilteredAndNewestFirst) {
    using enum TimelineItemType;
    EXPECT_TRUE(TTimeline::FindAllByTarget(TimelineTarget::All, false).IsAbsent());
    // Row 4 has the highest timestamp but is left out of the lists because of its Operation type.
    // Rows 2 and 3 share a timestamp, and the one stored later comes first.
    TTimeline::ReplaceAll({WithId(1, TTimeline{.type = LevelUp, .result_type = "STAMP", .timestamp = 9}),
                           WithId(2, TTimeline{.type = Story, .timestamp = 5}),
                           WithId(3, TTimeline{.target = TimelineTarget::Friend, .type = InsideStore, .timestamp = 5}),
                           WithId(4, TTimeline{.type = Operation, .timestamp = 99})});

    EXPECT_THAT(Ids(TTimeline::FindAllByTarget(TimelineTarget::All, false)), ElementsAre(1, 3, 2));
    // With the flag set, just the row with the result type STAMP remains.
    EXPECT_THAT(Ids(TTimeline::FindAllByTarget(TimelineTarget::All, true)), ElementsAre(1));
    // A list passed in takes the place of the stored table, so an empty one gives nothing although
    // four rows are stored.
    EXPECT_TRUE(TTimeline::FindAllByTarget(TimelineTarget::All, false, std::vector<TTimeline>()).empty());
    UserBasic::SetIsTimelineDisplayLevelUp(false);
    // Row 1 falls to the level-up switch, row 3 to its Friend target and row 4 to its type.
    EXPECT_THAT(Ids(TTimeline::FindAllByTarget(TimelineTarget::Me, false)), ElementsAre(2));
}

TEST_F(PlayerRecordsTest, TheTimelineComesInPagesOfTen) {
    TTimeline::ReplaceAll(std::vector<TTimeline>(25));
    // Pages count from 0, so page 2 holds the last 5 of 25. Pages past the end or below zero are
    // empty and do not fail.
    for (const auto [page, count] : {std::pair{0, 10}, {2, 5}, {3, 0}, {-1, 0}})
        EXPECT_EQ(TTimeline::GetTimelines(TimelineTarget::All, page).Count(), count) << page;
    EXPECT_TRUE(TTimeline::HaveTimeline(2));
    EXPECT_FALSE(TTimeline::HaveTimeline(3));
}

TEST_F(PlayerRecordsTest, TheFriendSceneGetsElevenFriendsAndThePlayer) {
    for (int id = 1; id <= 11; ++id) TFriend::Add(WithId<TFriend>(id));
    // No user status is stored yet, so there is no row for the player and the eleven are all
    // friends.
    EXPECT_EQ(TFriend::GetFriendsWithMeForFriendScene().size(), 11u);

    TFriend::AddRange({WithId<TFriend>(12), WithId<TFriend>(13)});
    TUserStatus::ReplaceAll(TUserStatus{.name = "Me"});
    const auto rows = TFriend::GetFriendsWithMeForFriendScene();
    // Of thirteen friends the first ten and the last one stored are kept. The player follows at
    // the end with id 0.
    EXPECT_THAT(Ids(rows), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 0));
    EXPECT_TRUE(rows.back().IsUser());
    EXPECT_EQ(rows.back().name, "Me");
    EXPECT_EQ(rows.back().LastPlayedAt(), "Not played yet");
}

TEST_F(PlayerRecordsTest, ATournamentsStatusGivesItsRounds) {
    // For each status from 0 on: the round reached, and how many rounds are finished.
    const std::pair<int, int> expected[] = {{0, 0}, {0, 0}, {0, 0}, {1, 1}, {1, 1}, {2, 2},
                                            {2, 2}, {2, 2}, {3, 3}, {3, 3}, {3, 4}};
    for (int status = 0; const auto [latest, finished] : expected) {
        const TTamvaleSchedule schedule{.status = TamvaleProgressStatus{status++}};
        EXPECT_EQ(schedule.LatestRound(), TamvaleRound{latest}) << status;
        for (int round = 0; round < 4; ++round)
            EXPECT_EQ(schedule.IsFinishedRound(TamvaleRound{round}), round < finished) << status;
        EXPECT_NE(TTamvaleSchedule::StatusString(schedule.status), "");
    }
    // 11 is one past the table above; an unknown status falls back to the first round.
    EXPECT_EQ(TTamvaleSchedule{.status = TamvaleProgressStatus{11}}.LatestRound(), TamvaleRound::FirstRound);
}

TEST_F(PlayerRecordsTest, SchedulesComeNewestFirstWithLocalTimes) {
    EXPECT_FALSE(TTamvaleSchedule::GetNewestValidShedule());
    TTamvaleSchedule::ReplaceAll(
        {WithId<TTamvaleSchedule>(2),
         WithId(1ull << 40,
                TTamvaleSchedule{.name = "Cup", .region_final_close_at = Noon, .calculated_at = Noon + 5 * Minute}),
         WithId<TTamvaleSchedule>(3)});

    const auto newest = TTamvaleSchedule::GetNewestValidShedule().value();
    EXPECT_THAT(Ids(TTamvaleSchedule::GetAll()), ElementsAre(1ull << 40, 3, 2));
    EXPECT_EQ(newest.EventName(TamvaleRound::RegionFinal), "Cup : Region Final");
    EXPECT_EQ(newest.EndTimeString(TamvaleRound::RegionFinal), "2024/03/15 12:00");
    EXPECT_EQ(newest.CalculatedAt(), "As of 2024/03/15 12:05");
}

TEST_F(PlayerRecordsTest, TheLotteryCountsDownInWholeHoursAndDays) {
    // Hours are not carried over into days, and the 90 seconds are cut to one minute.
    EXPECT_EQ(TScratchStatus{.expiration_date = Noon + 25 * Hour + 90}.RemingPlayTimeString(), "25 h 1 min left");
    EXPECT_EQ(TScratchStatus{.expiration_date = Noon - Hour}.RemingPlayTimeString(), "0 h 0 min left");
    // The countdown runs to the end of the month in Japan. From noon on 15 March that is 16 and a
    // half days, shown as 16; after 16 days, 12 hours are left and the unit changes.
    EXPECT_EQ(TScratchStatus::RemingGetCarPartsTimeString(), "16 d left");
    SetPhoneTime(Noon + 16 * Day);
    EXPECT_EQ(TScratchStatus::RemingGetCarPartsTimeString(), "12 h left");
}

TEST_F(PlayerRecordsTest, ThePrizeBoxIsFiltered) {
    const auto prize = [](int id, int daysLeft, bool expired = false, bool deleted = false) {
        return TScratchItemBox{.category_id = ScratcCategory::LaceMeter,
                               .item_id = id,
                               .receiving_expiration_date = static_cast<quint32>(Noon + daysLeft * Day),
                               .isExpired = expired,
                               .isDeleted = deleted};
    };
    TScratchItemBox::ReplaceAll(
        {prize(1, -1), prize(2, 30), prize(3, 31), prize(4, 5, true), prize(5, 5, false, true)});
    // Prizes 1, 3 and 5 have no master row. All still lists 1 and 3, but Meter finds just 2,
    // although 1 and 3 have the same category in the box.
    for (const int id : {2, 4}) MScratchItem::Add({.category = ScratcCategory::LaceMeter, .itemId = id});

    using enum ScratchSortType;
    // Prize 1 is past its date but not flagged as expired, so it stays in All and is missing from
    // ExpiredItems: the flag decides there, not the date. ExpirationDate includes prize 2 at 30
    // days, not prize 3 at 31, and keeps prize 4 despite its flag.
    const std::pair<ScratchSortType, std::vector<int>> cases[] = {
        {All, {3, 2, 1}}, {ExpirationDate, {2, 4}}, {Meter, {2}}, {Car, {}}, {ExpiredItems, {4}}, {DeletedItems, {5}}};
    for (const auto& [type, ids] : cases)
        EXPECT_EQ(
            Column(TScratchItemBox::FindBySortType(TScratchItemBox::GetAllItems(), type), &TScratchItemBox::item_id),
            ids);
}

TEST_F(PlayerRecordsTest, VotesAndTicketsStayWithinTheirDisplays) {
    EXPECT_EQ(TVote{.possession_voting_number = 5}.AfterVoteNumber(3), 2);
    // Using more votes than there are gives 0, not a negative number. The next line would overflow
    // int if it were added up before the cap is applied.
    EXPECT_EQ(TVote{.possession_voting_number = 5}.AfterVoteNumber(7), 0);
    EXPECT_EQ(TVote{.possession_voting_number = INT_MAX}.AfterVoteNumber(-1), 999'999);
    EXPECT_EQ(TTicket{.arcade_count = INT_MAX}.UseAfterArcadeTicketCount(), 999);
    // One in the morning of 15 March in Japan.
    EXPECT_EQ(TTicket{.expiration_date = Noon - 11 * Hour}.ExpirationDate(), "2024/3/14");
    EXPECT_EQ(TTicket::GetTicktName(TicketType{6}), "");
}

TEST_F(PlayerRecordsTest, TheMileHistoryIsTheThirtyNewestWithTiesInServerOrder) {
    std::vector<TMileHistory> rows;
    // Integer division gives dates 0 and 1 to twenty rows each and date 2 to the last five.
    for (int i = 0; i < 45; ++i) rows.push_back({.mile = i, .date = i / 20});
    TMileHistory::ReplaceAll(rows);

    const auto miles = Column(TMileHistory::GetMileHistorySortByDate(), &TMileHistory::mile);
    ASSERT_EQ(miles.size(), 30u);
    // Newest first, that is 40 to 44, then 20 to 39, then the first five of date 0. Rows of equal
    // date keep their stored order, so the sort has to be stable.
    EXPECT_THAT((std::array{miles[0], miles[4], miles[5], miles[24], miles[25], miles[29]}),
                ElementsAre(40, 44, 20, 39, 0, 4));
}

}  // namespace
}  // namespace velmor
