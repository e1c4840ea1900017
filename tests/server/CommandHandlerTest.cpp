#include "framework/storage/LocalPrefs.h"
#include "framework/text/Localize.h"
#include "model/master/MLevel.h"
#include "model/master/MVote.h"
#include "platform/engine/Engine.h"
#include "server/Session.h"
#include "server/TamvaleNewsDesk.h"
#include "server/Temp.h"
#include "tests/server/AllCommands.h"
#include "tests/server/ApiRig.h"

namespace velmor {
namespace {

using testing::ElementsAre;
using CommandHandlerTest = ApiRig;

template <class Row, class Field>
auto Column(const std::vector<Row>& rows, Field field) {
    std::vector<std::remove_cvref_t<std::invoke_result_t<Field, const Row&>>> values;
    for (const Row& row : rows) values.push_back(std::invoke(field, row));
    return values;
}

TEST_F(CommandHandlerTest, ALoginKeepsItsSecretsFromTheCaller) {
    const auto response = Call(LoginApi{UserBasic::UniqueId()});
    EXPECT_TRUE(response.Success());
    EXPECT_EQ(response.data.session_id + response.data.key + response.data.token, "");
    EXPECT_TRUE(Session::Exists());
    EXPECT_NE(Temp::Token(), "");
}

TEST_F(CommandHandlerTest, AnUnusableSessionChangesNothing) {
    LogIn();
    const QString id = Session::ID();
    const QString token = Temp::Token();
    const standin::Json usable{
        {"session_id", "s"}, {"unique_id", "u"}, {"token", "t"}, {"key", QString(QByteArray(16, 'k').toBase64())}};
    const std::pair<const char*, const char*> faults[] = {
        {"session_id", ""},  {"session_id", "s\r\nX-Other: 1"},    {"key", ""},
        {"key", "c2hvcnQ="}, {"key", "a2tra2tra2tr*a2tra2traw=="}, {"unique_id", ""}};
    for (const auto& [member, value] : faults) {
        auto data = usable;
        data[member] = value;
        SCOPED_TRACE(data.dump());
        EXPECT_EQ(Answer(SignUpApi{"Ren", "n", "s"}, data.dump().c_str()).error, 20000);
        if (data["unique_id"] != "") EXPECT_EQ(Answer(LoginApi{"u"}, data.dump().c_str()).error, 20000);
    }
    EXPECT_EQ(Answer(SignUpApi{"Ren", "n", "s"}, "null", 304).error, 20000);
    EXPECT_EQ(Answer(LoginApi{"u"}, "null", 304).error, 20000);

    EXPECT_EQ(Session::ID(), id);
    EXPECT_EQ(Temp::Token(), token);
    EXPECT_EQ(UserBasic::UniqueId(), UniqueId());
    EXPECT_TRUE(Call(GetCarListApi{}).Success());
}

TEST_F(CommandHandlerTest, ASignUpReplacesTheAccountAndKeepsThePlayerTables) {
    Call(GetCarListApi{});
    UserBasic::SetUserName("Before");
    LocalPrefs::Set("other", 1);

    const QString nonce = Call(GetNonceApi{}).data.nonce;
    const auto account = Call(SignUpApi{"レン", nonce, SignUpApi::Signature(nonce)}).data;
    EXPECT_EQ(Session::ID(), account.session_id);
    EXPECT_TRUE(Call(EditUserApi{"", "", 2}).Success());

    Restart();
    EXPECT_EQ(UserBasic::UniqueId(), account.unique_id);
    EXPECT_EQ(UserBasic::InquiryId(), account.inquiry_code);
    EXPECT_EQ(UserBasic::UserName(), "");
    EXPECT_FALSE(LocalPrefs::HasKey("other"));
    EXPECT_GT(MLevel::Count(), 0);
    EXPECT_GT(TCar::Count(), 0);
    EXPECT_EQ(Call(GetUserStatusApi{}).data.name, "レン");
}

TEST_F(CommandHandlerTest, TheStatusReachesTheLocalStateBeforeThePushTopicsFollow) {
    std::vector<bool> campaignSeen;
    PushSetting::OnStored(Callback<>::Unowned([&] { campaignSeen.push_back(UserBasic::PushCampaignEnable()); }));
    Answer(GetUserStatusApi{}, R"({"name":"Ren","is_hlid_related":true,"related_zeltag_access_code":"12","icon_id":4,
        "last_played_store_open_range":2,"push_tamvale_enabled":true})");
    EXPECT_TRUE(Answer(GetUserStatusApi{}, "null", 304).Success());

    EXPECT_EQ(TUserStatus::GetFirst().value().name, "Ren");
    EXPECT_EQ(UserBasic::UserName(), "Ren");
    EXPECT_TRUE(UserBasic::IsIdRegistered());
    EXPECT_EQ(UserBasic::UserIconId(), 4);
    EXPECT_EQ(UserBasic::PlayVisibility(), PlayVisibilityType::Public);
    EXPECT_TRUE(UserBasic::PushTamvaleEnable());

    Answer(EditUserApi{PushSetting{.campaignEnable = true}}, "null");
    EXPECT_FALSE(UserBasic::PushTamvaleEnable());
    EXPECT_THAT(campaignSeen, ElementsAre(false, true));
}

TEST_F(CommandHandlerTest, OnlyAListThatCameReplacesItsTable) {
    const auto check = [this]<class T>(ApiCommand<T> command, const QString& member, int (*count)()) {
        SCOPED_TRACE(command.Name());
        Answer(command, qPrintable(Format(R"({"{0}":[{"id":1},{"id":2}]})", member)));
        EXPECT_TRUE(Answer(command, "null", 304).Success());
        EXPECT_TRUE(Answer(command, "{}").Success());
        Answer(command, qPrintable(Format(R"({"{0}":[]})", member)), 500);
        EXPECT_EQ(count(), 2);
        Answer(command, qPrintable(Format(R"({"{0}":[]})", member)), 304);
        EXPECT_EQ(count(), 0);
    };
    check(GetMstCompensationsApi{}, "compensations", MCompensation::Count);
    check(GetCarListApi{}, "cars", TCar::Count);
    check(GetAlbumListApi{GetAlbumListApi::ImageType::PNG}, "albums", TAlbum::Count);
    check(GetFriendListApi{}, "friendships", TFriend::Count);
    check(GetAvatarBattlePartnerListApi{}, "avatar_battle_cars", TAvatarBattlePartner::Count);
    check(GetTicketListApi{}, "tickets", TTicket::Count);
    check(GetTicketHistoryApi{}, "ticket_histories", TTicketHistory::Count);
    check(GetMileHistoryApi{}, "mile_histories", TMileHistory::Count);
    check(GetGhostCompetitionScheduleApi{}, "ghost_competitions", TGhostCompetitionSchedule::Count);
    check(GetVsOverseaAvatarScheduleApi{}, "competitions", TVsOverseaAvatarSchedule::Count);
    check(GetTamvaleScheduleApi{}, "competitions", TTamvaleSchedule::Count);
    check(GetTamvaleRankListApi{TamvaleApiType::Store, 1, TamvaleRound::Tamvale, "", 0}, "ranks", TTamvaleRank::Count);
    check(GetCumulativeVotesApi{}, "cumulative_votes", TVoteCandidate::Count);
    check(GetScratchItemBoxApi{}, "items", TScratchItemBox::Count);
    check(GetPurchasedBgmListApi{}, "bgms", TPurchasedBgm::Count);
}

TEST_F(CommandHandlerTest, WhatIsNotThePlayersWholeListIsNotStored) {
    using enum GetAlbumListApi::ImageType;
    const char* albums = R"({"albums":[{"uuid":"a","img_url":"x"},{"uuid":"b","img_url":"y"}]})";
    EXPECT_EQ(Answer(GetCarListApi{7}, R"({"cars":[{"id":1}]})").data.cars.size(), 1);
    Answer(GetAlbumListApi{JPEG}, albums);
    const auto album = Answer(GetAlbumListApi{3, PNG}, albums).data;
    EXPECT_FALSE(TCar::Exists());
    EXPECT_FALSE(TAlbum::Exists());

    EXPECT_EQ(album.SelectedGarageUUid(3), "");
    Answer(GetCarDetailApi{3}, R"({"id":3,"basic_img_url":"y"})");
    Answer(GetCarDetailApi{4}, R"({"id":4})");
    EXPECT_EQ(album.SelectedGarageUUid(3), "b");
}

TEST_F(CommandHandlerTest, NewsKeepTheirReadMarksAndNoVoteMeansNoBanner) {
    Answer(GetMstTopicsApi{},
           R"({"topics":[{"id":1,"isAlreadyRead":true},{"id":2}],"vote":{"id":5,"isAlreadyRead":true}})");
    Answer(GetMstTopicsApi{}, R"({"topics":[{"id":3},{"id":1}],"vote":{"id":5}})");
    Answer(GetMstTopicsApi{}, R"({"topics":[]})", 304);
    EXPECT_TRUE(TTopicsVote::GetFirst().value().isAlreadyRead);
    EXPECT_EQ(TTopics::GetTimestamp(), ServerTime::UnixTime());

    EXPECT_TRUE(Answer(GetMstTopicsApi{}, "{}").Success());
    EXPECT_THAT(Column(TTopics::GetAll(), &TTopics::isAlreadyRead), ElementsAre(false, true));
    EXPECT_EQ(TTopicsVote::Count(), 0);
}

TEST_F(CommandHandlerTest, TimelinePagesAccumulate) {
    const auto page = Answer(GetTimelineApi{}, R"({"timelines":[{"id":30},{"id":10},{"id":20}]})").data;
    EXPECT_EQ(page.OldestTimeline().value().id, 10);
    Answer(GetTimelineApi{page.OldestTimeline()}, R"({"timelines":[{"id":10},{"id":5}]})");
    Answer(GetTimelineApi{}, R"({"timelines":[{"id":40}]})", 304);
    EXPECT_THAT(Column(TTimeline::GetAll(), &TTimeline::id), ElementsAre(30, 10, 20, 5));
}

TEST_F(CommandHandlerTest, TheLotteryComparesWithWhatWasSeenLast) {
    const auto isUpdated = [this](const char* lottery) {
        Answer(GetMstScratchApi{}, lottery);
        return MScratch::GetFirst().value().updated;
    };
    EXPECT_FALSE(isUpdated(R"({"id":1})"));
    EXPECT_TRUE(isUpdated(R"({"id":2})"));
    EXPECT_FALSE(isUpdated(R"({"id":2})"));

    Answer(GetScratchStatusApi{}, R"({"possession_scratch_count":3})");
    Answer(GetScratchStatusApi{}, R"({"possession_scratch_count":5})");
    EXPECT_EQ(TScratchStatus::GetFirst().value().new_scratch_count, 2);
    EXPECT_EQ(TScratchStatus::GetFirst().value().internalScratchCount, 5);

    Answer(GetScratchItemBoxApi{}, R"({"deleted_items":[{}],"expired_items":[{}],"items":[{}]})");
    EXPECT_THAT(Column(TScratchItemBox::GetAll(), &TScratchItemBox::isExpired), ElementsAre(false, true, false));
    EXPECT_THAT(Column(TScratchItemBox::GetAll(), &TScratchItemBox::isDeleted), ElementsAre(false, false, true));
}

TEST_F(CommandHandlerTest, LooseCarPartsLastUntilTheMonthsLastDayAndCompleteOnesAreACar) {
    SetNow(QDateTime::fromString("2024-02-29T20:00:00Z", Qt::ISODate));
    StartScratchData prize{.category_id = ScratcCategory::CarParts, .item_id = 1, .receiving_expiration_date = 99};
    EXPECT_EQ(prize.ExpirationDate(),
              QDateTime::fromString("2024-03-31T00:00:00+09:00", Qt::ISODate).toSecsSinceEpoch());

    prize.car_parts.complete_item_id = 12;
    EXPECT_EQ(prize.GetItemCategoryId(), ScratcCategory::Car);
    EXPECT_EQ(prize.GetItemItemId(), 12);
    EXPECT_EQ(prize.ExpirationDate(), 99);
}

TEST_F(CommandHandlerTest, TheBestRealStoresPassAFinishedRound) {
    using enum TamvaleRound;
    Answer(GetTamvaleScheduleApi{}, R"({"competitions":[{"id":1,"status":10},{"id":2,"status":2}]})");
    const auto passed = [this](int eventId, TamvaleRound round) {
        Answer(GetTamvaleRankListApi{TamvaleApiType::Store, eventId, round, "A", 1},
               R"({"ranks":[{"store_id":"DEF1"},{"store_id":"A"},{"store_id":"B"},{"store_id":"C"}]})");
        return Column(Where(TTamvaleRank::GetAll(), &TTamvaleRank::isRoundPassed), &TTamvaleRank::store_id);
    };
    EXPECT_THAT(passed(1, FirstRound), ElementsAre("A", "B"));
    EXPECT_THAT(passed(1, RegionFinal), ElementsAre("A"));
    EXPECT_THAT(passed(1, Tamvale), ElementsAre());
    EXPECT_THAT(passed(2, FirstRound), ElementsAre());
    EXPECT_THAT(passed(3, FirstRound), ElementsAre());
}

TEST_F(CommandHandlerTest, TheInStoreRankingListsEachMvpOnce) {
    const GetTamvaleStoreRankListApi command{1, TamvaleRound::FirstRound, "A"};
    const auto cars = [](const auto& rows) { return Column(rows, &TTamvaleStoreRank::car_id); };
    auto data = Answer(command, R"({"ranks":[{"car_id":2,"rank":2},{"car_id":1,"rank":1}],
        "own_ranks":[{"car_id":4,"rank":9},{"car_id":2,"rank":2}],
        "challenge_mvp_car":{"car_id":3},"update_mvp_car":{"car_id":2,"rank":2},
        "challenge_ranks":[{"car_id":4,"rank":6,"count":7}],"update_ranks":[{"car_id":2,"rank":1,"count":5}]})")
                    .data;
    EXPECT_EQ(data.own_ranks.at(0).challengeCount, 7);
    EXPECT_TRUE(data.ranks.at(0).IsUpdateMvp());
    EXPECT_THAT(cars(data.GetTamvaleInStoreRanks(false, false)), ElementsAre(1, 2));
    EXPECT_THAT(cars(data.GetTamvaleInStoreRanks(true, false)), ElementsAre(2, 4));
    EXPECT_THAT(cars(data.GetTamvaleInStoreRanks(false, true)), ElementsAre(1, 2, 3));
    EXPECT_THAT(cars(data.GetTamvaleInStoreRanks(true, true)), ElementsAre(2));

    data = Answer(command,
                  R"({"ranks":[{"car_id":1,"rank":1}],"challenge_mvp_car":{"car_id":1},"update_mvp_car":{"car_id":2}})")
               .data;
    EXPECT_THAT(cars(data.MVPRanks()), ElementsAre(1));
    EXPECT_THAT(cars(data.GetTamvaleInStoreRanks(true, true)), ElementsAre());
}

TEST_F(CommandHandlerTest, TournamentNewsIsToldOnceAndNamesTheStoreThatPassed) {
    using enum TamvaleNews::Message;
    TTamvaleSchedule schedule;
    schedule.id = 4;
    schedule.status = TamvaleProgressStatus::RegionFinalInSession;
    schedule.tamvale_close_at = Now().addDays(-29).toSecsSinceEpoch();
    TTamvaleSchedule::ReplaceAll(schedule);
    server.On("GetTamvaleUserInfo").Data({{"status", 5}, {"store_id", "B"}});
    server.On("GetTamvaleRankList")
        .Data(standin::Json::parse(
            R"({"ranks":[{"store_id":"A","store_name":"North"},{"store_id":"B","store_name":"South"}]})"));
    const auto ask = [&] {
        std::optional<TamvaleNews> news;
        Engine::Instance().Persistent().Run(
            [&]() -> Routine { news = co_await TamvaleNewsDesk::NewMessage(schedule); });
        EXPECT_TRUE(StepUntil([&] { return news.has_value(); }));
        return news.value();
    };
    EXPECT_EQ(ask().passedStoreName, "South");
    UserBasic::SaveTamvaleMessage(4, SecondRoundResult);
    EXPECT_EQ(ask().type, None);

    schedule.status = TamvaleProgressStatus::TamvaleInSession;
    EXPECT_EQ(ask().type, RegionFinalResult);
    server.Forget("GetTamvaleRankList");
    server.On("GetTamvaleRankList").Fail(500);
    EXPECT_EQ(ask().type, None);

    server.ClearRequests();
    schedule.tamvale_close_at = Now().addDays(-31).toSecsSinceEpoch();
    EXPECT_EQ(ask().type, None);
    EXPECT_EQ(server.Count(), 0);
}

TEST_F(CommandHandlerTest, ThePlayersProgressDecidesWhatATournamentShows) {
    using enum TamvaleRound;
    const char* joinedByStatus[] = {"----", "1---", "1---", "123-", "12--", "123-", "123-", "1234"};
    for (int status = 0; status < 8; ++status) {
        const GetTamvaleUserInfoData player{.status = static_cast<TamvaleStatus>(status)};
        for (int round = 0; round < 4; ++round)
            EXPECT_EQ(player.IsJoined(static_cast<TamvaleRound>(round)), joinedByStatus[status][round] != '-')
                << status;
        EXPECT_FALSE(player.IsRankingShowTarget(SecondRound));
    }

    TTamvaleSchedule running;
    running.status = TamvaleProgressStatus::FirstPeriodInSession;
    const GetTamvaleUserInfoData absent;
    const GetTamvaleUserInfoData beaten{.status = TamvaleStatus::FirstRoundDefeat};
    EXPECT_EQ(absent.NodataText(FirstRound, running), Localize("ranking_no_info_to_display_encourage_entry"));
    EXPECT_EQ(absent.NodataText(SecondRound, {}), Localize("ranking_no_info_to_display_no_enter"));
    EXPECT_EQ(absent.NodataText(RegionFinal, {}), Localize("no_info_to_display"));
    EXPECT_EQ(beaten.NodataText(SecondRound, {}), Localize("ranking_no_info_to_display_lose_first_round"));
}

TEST_F(CommandHandlerTest, RankingsAreOrderedRenumberedAndCut) {
    const auto cars = [](const auto& rows) { return Column(rows, &TRank::car_id); };
    const auto data =
        Json::Parse<GetRankListData>(R"({"ranks":[{"car_id":1,"rank":51,"is_my_car":true},{"car_id":2,"rank":21},
        {"car_id":3,"rank":20},{"car_id":4,"rank":20},{"car_id":5,"is_my_car":true}]})");
    EXPECT_THAT(cars(data.GetTimeAttackRanks(11)), ElementsAre(5, 3, 4, 2, 1));
    EXPECT_THAT(Column(data.GetTimeAttackRanks(11), &TRank::rank), ElementsAre(11, 12, 13, 14, 15));
    EXPECT_THAT(cars(data.GetVsOtherRegionGhostRanks(false)), ElementsAre(3, 4, 2));
    EXPECT_THAT(cars(data.GetVsOtherRegionGhostInStoreRanks(false)), ElementsAre(3, 4));
    EXPECT_THAT(cars(data.GetVsOtherRegionGhostRanks(true)), ElementsAre(1));
    EXPECT_TRUE(GetRankListData().GetTimeAttackRanks(1).IsAbsent());

    MVote::ReplaceAll(Json::Parse<OptionalList<MVote>>(R"([{"id":5},{"id":4},{"id":3},{"id":1}])"));
    const auto votes = Json::Parse<GetVoteRankListData>(R"({"ranks":[{"candidate_id":4,"votes_number":7},
        {"candidate_id":2,"votes_number":7},{"candidate_id":5,"votes_number":8}]})");
    EXPECT_THAT(Column(votes.Ranks(), &VoteRankData::candidate_id), ElementsAre(5, 2, 4, 1, 3));
}

TEST_F(CommandHandlerTest, HistoriesRewardsAndDistancesReadAsTheScreensShowThem) {
    GetTicketHistoryData tickets;
    for (int date = 1; date <= 31; ++date) tickets.ticket_histories.emplace_back().date = date;
    EXPECT_EQ(tickets.TicketHistories().front().date, 31);
    EXPECT_EQ(tickets.TicketHistories().back().date, 2);

    const auto votes = Json::Parse<GetVoteHistoryData>(R"({"vote_histories":[{"id":2},{"id":1},{"id":3,"date":60}]})");
    EXPECT_EQ(votes.OldestVoteHistory().value().id, 1);
    EXPECT_EQ(votes.VoteHistory().front().LocalDateTime(), "1970/01/01 09:01");

    const auto checkIn =
        Json::Parse<CheckInData>(R"({"compensations":[{"type":4,"file_name":"m"},{"type":2,"file_name":"t"}]})");
    EXPECT_THAT(Column(checkIn.FindTicket(), &MileCompensation::file_name), ElementsAre("t"));
    EXPECT_THAT(Column(checkIn.FindType(MileCompensationType::LicenseMaterial), &MileCompensation::file_name),
                ElementsAre("m"));

    for (const auto& [distance, text] : {std::pair{999.0f, "999.0"}, {999.01f, "999"}, {2.46f, "2.5"}})
        EXPECT_EQ(StoresInfo{.distance = distance}.DistanceShortDisplay(), text);
}

}  // namespace
}  // namespace velmor
