#include "model/UserBasic.h"
#include "server/Temp.h"
#include "standin/world/World.h"
#include "tests/server/AllCommands.h"
#include "tests/support/FakeDevices.h"
#include "tests/support/TestSettings.h"

namespace velmor {
namespace {

// The text is compared as bytes, without parsing, so a missing, extra, renamed or merely reordered
// member fails its row. A command that gains a new constructor needs a row of its own here, as
// nothing else in the test would notice it.
TEST(RequestTextTest, EveryCommandHasItsExactTextAndKind) {
    using enum GetAlbumListApi::ImageType;
    using enum TamvaleApiType;
    using enum TamvaleRound;

    FakeDevices devices;
    Sandbox sandbox;
    InstallTestSettings(sandbox);
    devices.Install();
    // Comes out as device_token. The unique_id in the Login text is the argument of LoginApi
    // instead, which is why the two have different values here.
    devices.info.uniqueId = "id";
    devices.info.model = "model";
    devices.info.operatingSystem = "os";
    devices.info.type = DeviceInfo::DeviceType::Handheld;
    // Shared end of the Login and SignUp rows. It starts with a member and closes the object, so
    // the text put before it has to end with a comma and leave its brace open.
    const QByteArray device = R"("device_token":"id","device_info":"model","os_version":"os","device_type":"Handheld",)"
                              R"("app_version":"34","platform":"android"})";
    // Rows with a token member expect this T, though none of them passes it as an argument. Rows
    // such as GetCarList show that other commands must leave it out.
    Temp::SetToken("T");
    // A time that must not show up: GetMstTopics built without arguments expects if_modified_since
    // 0, not 1234.
    TTopics::SetTimestamp(1234);
    // The two GetTimeline rows expect the types 0, 2, 4 and 5 with both switches off. The setters
    // are static, so without these calls the rows would depend on whatever value was there before.
    UserBasic::SetIsTimelineDisplayInsideStore(false);
    UserBasic::SetIsTimelineDisplayTimeAttack(false);
    TTimeline oldest;
    // This is 2 to the power of 53, plus 1, the first whole number that a double cannot hold. If
    // the id passed through a double, the text would end in 992 instead of 993.
    oldest.id = 9007199254740993;
    oldest.timestamp = 77;

    // Rows of one command show which arguments are left out. EditUser drops an empty name and icon
    // -1 but keeps icon 0; GetRankList keeps course 0 and drops area, maker and model at -1. A
    // ranking takes its first and last place but sends offset and limit: 201 and 400 give a limit
    // of 400 - 201 + 1 = 200. For GetTamvaleRankList with Store, SecondRound sends store_id,
    // RegionFinal sends region_id, or the coordinates when the region is 0 and they are not -1,
    // and Tamvale sends none of these.
    const struct {
        ApiRequest command;
        QByteArray text;
    } cases[] = {
        {LoginApi{"u"}, R"({"_name":"Login","unique_id":"u",)" + device},
        {SignUpApi{"Ren", "n", "s"}, R"({"_name":"SignUp","name":"Ren","nonce":"n","signature":"s",)" + device},
        {GetNonceApi{}, R"({"_name":"GetNonce"})"},
        {GetAccountHandoverTokenApi{}, R"({"_name":"GetAccountHandoverToken"})"},
        {GetHlidRegistrationTokenApi{}, R"({"_name":"GetHlidRegistrationToken"})"},
        {GetRegisteredHlCardsApi{}, R"({"_name":"GetRegisteredHlCards"})"},
        {RegisterArCardApi{"0012"}, R"({"_name":"RegisterArCard","access_code":"0012"})"},
        {ReleaseArCardApi{}, R"({"_name":"ReleaseArCard"})"},
        {GetUserStatusApi{}, R"({"_name":"GetUserStatus"})"},
        {EditUserApi{"Ren", "1990-01-02", 0},
         R"({"_name":"EditUser","token":"T","name":"Ren","birthday":"1990-01-02","icon_id":0})"},
        {EditUserApi{"", "1990-01-02", -1}, R"({"_name":"EditUser","token":"T","birthday":"1990-01-02"})"},
        {EditUserApi{PlayVisibilityType::FriendOnly},
         R"({"_name":"EditUser","token":"T","last_played_store_open_range":1})"},
        {EditUserApi{PushSetting{true, false, true, false, false}},
         R"({"_name":"EditUser","token":"T","push_ghost_competition_enabled":true,)"
         R"("push_vs_oversea_avatar_enabled":false,"push_tamvale_enabled":true,"push_campaign_enabled":false,)"
         R"("push_event_enabled":false})"},
        {EditUserApi{QuestionnaireVisitedStatus::Visited},
         R"({"_name":"EditUser","token":"T","is_questionnaire_visited":true})"},
        {RegisterDeviceCodeApi{"d"}, R"({"_name":"RegisterDeviceCode","device_code":"d"})"},
        {GetLockApi{true}, R"({"_name":"GetLock","token":"T","duration":3600})"},
        {GetLockApi{false}, R"({"_name":"GetLock","token":"T","duration":0})"},
        {GetSingleSignOnCodeApi{}, R"({"_name":"GetSingleSignOnCode"})"},
        {GetMstTopicsApi{}, R"({"_name":"GetMstTopics","if_modified_since":0})"},
        {GetMstRankingsApi{}, R"({"_name":"GetMstRankings","if_modified_since":0})"},
        {GetMstCompensationsApi{}, R"({"_name":"GetMstCompensations","if_modified_since":0})"},
        {GetMstScratchApi{}, R"({"_name":"GetMstScratch","if_modified_since":0})"},
        {GetAppConfigApi{}, R"({"_name":"GetAppConfig"})"},
        {GetLicenseMaterialsApi{}, R"({"_name":"GetLicenseMaterials"})"},
        {GetCarListApi{}, R"({"_name":"GetCarList"})"},
        {GetCarListApi{7}, R"({"_name":"GetCarList","friend_id":7})"},
        {GetCarDetailApi{5}, R"({"_name":"GetCarDetail","car_id":5})"},
        {DeleteCarApi{5}, R"({"_name":"DeleteCar","token":"T","car_id":5})"},
        {DeleteCarApi{-1}, R"({"_name":"DeleteCar","token":"T"})"},
        {GetReservationCarDeleteApi{}, R"({"_name":"GetReservationCarDelete"})"},
        {GetAlbumListApi{ALL}, R"({"_name":"GetAlbumList"})"},
        {GetAlbumListApi{PNG}, R"({"_name":"GetAlbumList","img_type":0})"},
        {GetAlbumListApi{3, JPEG}, R"({"_name":"GetAlbumList","car_id":3,"img_type":1})"},
        {SetGarageImageApi{5, "u"}, R"({"_name":"SetGarageImage","car_id":5,"image_uuid":"u"})"},
        {DeleteGarageImageApi{5}, R"({"_name":"DeleteGarageImage","car_id":5})"},
        {GetTitleListApi{5}, R"({"_name":"GetTitleList","car_id":5})"},
        {AddFavoriteTitleApi{5, "\"峠\""}, R"({"_name":"AddFavoriteTitle","token":"T","car_id":5,"title":"\"峠\""})"},
        {DeleteFavoriteTitleApi{5, "t"}, R"({"_name":"DeleteFavoriteTitle","token":"T","car_id":5,"title":"t"})"},
        {ModifyTitleApi{5, "t"}, R"({"_name":"ModifyTitle","token":"T","car_id":5,"title":"t"})"},
        {HaveFullTuneCarApi{}, R"({"_name":"HaveFullTuneCar"})"},
        {GetFriendListApi{}, R"({"_name":"GetFriendList"})"},
        {GetFriendExchangeIdApi{}, R"({"_name":"GetFriendExchangeId"})"},
        {GetFriendReadInCodeApi{"u"}, R"({"_name":"GetFriendReadInCode","uuid":"u"})"},
        {AddFriendshipApi{"u"}, R"({"_name":"AddFriendship","token":"T","uuid":"u"})"},
        {DeleteFriendshipApi{7}, R"({"_name":"DeleteFriendship","token":"T","friend_id":7})"},
        {GetAvatarBattlePartnerListApi{}, R"({"_name":"GetAvatarBattlePartnerList"})"},
        {AddAvatarBattlePartnerApi{5}, R"({"_name":"AddAvatarBattlePartner","token":"T","car_id":5})"},
        {DeleteAvatarBattlePartnerApi{5}, R"({"_name":"DeleteAvatarBattlePartner","token":"T","car_id":5})"},
        {GetNearStoreListApi{35.68f, 139.5f}, R"({"_name":"GetNearStoreList","latitude":35.68,"longitude":139.5})"},
        {CheckInApi{35.68f, 139.5f, "s"}, R"({"_name":"CheckIn","latitude":35.68,"longitude":139.5,"store_id":"s"})"},
        {GetPlayerListApi{"s"}, R"({"_name":"GetPlayerList","store_id":"s"})"},
        {GetTicketListApi{}, R"({"_name":"GetTicketList"})"},
        {GetTicketHistoryApi{}, R"({"_name":"GetTicketHistory"})"},
        {UseTicketApi{TicketType::Mile, -1, ""}, R"({"_name":"UseTicket","token":"T","type":4})"},
        {UseTicketApi{TicketType::ChangeName, 5, "n"},
         R"({"_name":"UseTicket","token":"T","type":0,"car_id":5,"name":"n"})"},
        {UseTicketApi{9}, R"({"_name":"UseTicket","token":"T","type":5,"bgm_id":9})"},
        {GetMileHistoryApi{}, R"({"_name":"GetMileHistory"})"},
        {GetCampaignApi{}, R"({"_name":"GetCampaign"})"},
        {UseCampaignTicketApi{2}, R"({"_name":"UseCampaignTicket","token":"T","campaign_id":2})"},
        {PresentItemApi{}, R"({"_name":"PresentItem"})"},
        {GetRankListApi{RankingType::Tamvale}, R"({"_name":"GetRankList","type":4})"},
        {GetRankListApi{5, -1, -1, -1, false, 1, 100},
         R"({"_name":"GetRankList","type":0,"course_id":5,"is_my_car":false,"rank_offset":1,"rank_limit":100})"},
        {GetRankListApi{0, 13, 2, 3, true, 201, 400},
         R"({"_name":"GetRankList","type":0,"course_id":0,"registered_area":13,"maker_id":2,"model_id":3,)"
         R"("is_my_car":true,"rank_offset":201,"rank_limit":200})"},
        {GetRankListApi{8, true, 1, 150},
         R"({"_name":"GetRankList","type":3,"competition_id":8,"is_my_car":true,"rank_offset":1,)"
         R"("rank_limit":150})"},
        {GetRankListApi{8, true}, R"({"_name":"GetRankList","type":1,"competition_id":8,"is_my_car":true})"},
        {GetRankListApi{8, "s", false},
         R"({"_name":"GetRankList","type":2,"competition_id":8,"is_my_car":false,"store_id":"s"})"},
        {GetGhostCompetitionScheduleApi{}, R"({"_name":"GetGhostCompetitionSchedule"})"},
        {GetVsOverseaAvatarScheduleApi{}, R"({"_name":"GetVsOverseaAvatarSchedule"})"},
        {GetTamvaleScheduleApi{}, R"({"_name":"GetTamvaleSchedule"})"},
        {GetTamvaleRankListApi{Store, 8, SecondRound, "s", 2, 35, 139, 5},
         R"({"_name":"GetTamvaleRankList","type":0,"competition_id":8,"round_id":1,"store_id":"s"})"},
        {GetTamvaleRankListApi{Store, 8, RegionFinal, "s", 2, 35, 139},
         R"({"_name":"GetTamvaleRankList","type":0,"competition_id":8,"round_id":2,"region_id":2})"},
        {GetTamvaleRankListApi{Store, 8, RegionFinal, "s", 0, 35, 139},
         R"({"_name":"GetTamvaleRankList","type":0,"competition_id":8,"round_id":2,"latitude":35,)"
         R"("longitude":139})"},
        {GetTamvaleRankListApi{Store, 8, RegionFinal, "s", 0, -1, -1},
         R"({"_name":"GetTamvaleRankList","type":0,"competition_id":8,"round_id":2})"},
        {GetTamvaleRankListApi{Store, 8, Tamvale, "s", 2, 35, 139},
         R"({"_name":"GetTamvaleRankList","type":0,"competition_id":8,"round_id":3})"},
        {GetTamvaleRankListApi{InStore, 8, Tamvale, "s", 2},
         R"({"_name":"GetTamvaleRankList","type":1,"competition_id":8,"round_id":3,"store_id":"s"})"},
        {GetTamvaleStoreRankListApi{8, FirstRound, "s", 5},
         R"({"_name":"GetTamvaleRankList","type":1,"competition_id":8,"round_id":0,"store_id":"s","car_id":5})"},
        {GetTamvaleUserInfoApi{8}, R"({"_name":"GetTamvaleUserInfo","competition_id":8})"},
        {GetVoteApi{}, R"({"_name":"GetVote"})"},
        {GetCumulativeVotesApi{}, R"({"_name":"GetCumulativeVotes"})"},
        {GetVoteHistoryApi{0}, R"({"_name":"GetVoteHistory"})"},
        {GetVoteHistoryApi{40}, R"({"_name":"GetVoteHistory","id":40})"},
        {GetVoteRankListApi{}, R"({"_name":"GetVoteRankList"})"},
        {VoteApi{0x100000002ULL, 0xFFFFFFFFULL, 3},
         R"({"_name":"Vote","token":"T","id":2,"candidate_id":-1,"number":3})"},
        {StartScratchApi{}, R"({"_name":"StartScratch"})"},
        {EndScratchApi{4}, R"({"_name":"EndScratch","scratch_id":4})"},
        {GetScratchStatusApi{}, R"({"_name":"GetScratchStatus"})"},
        {GetScratchItemBoxApi{}, R"({"_name":"GetScratchItemBox"})"},
        {SendScratchItemApi{4, ScratcCategory::Stamp, 6},
         R"({"_name":"SendScratchItem","token":"T","scratch_id":4,"category_id":27,"item_id":6})"},
        {DeleteScratchItemApi{4, ScratcCategory::Car, 6},
         R"({"_name":"DeleteScratchItem","token":"T","scratch_id":4,"category_id":201,"item_id":6})"},
        {GetTimelineApi{}, R"({"_name":"GetTimelineV2","types":[0,2,4,5]})"},
        {GetTimelineApi{oldest},
         R"({"_name":"GetTimelineV2","timeline_id":9007199254740993,"timestamp":77,"types":[0,2,4,5]})"},
        {GetQuestionnaireApi{}, R"({"_name":"GetQuestionnaire"})"},
        {BuyItemApi{1, 5}, R"({"_name":"BuyItem","token":"T","id":1,"car_id":5})"},
        {BuyItemRequestApi{InAppItemType::Fulltune, 5, "c"},
         R"({"_name":"BuyItemRequest","token":"T","item_id":2,"car_id":5,"sso_code":"c"})"},
        {GetPurchasedBgmListApi{}, R"({"_name":"GetPurchasedBgmList"})"},
        {GetPurchaseHistoryApi{}, R"({"_name":"GetPurchaseHistory"})"},
    };

    // The names for which IsNeedAuth must be false. Every other name in the table must answer
    // true.
    const QStringList withoutSession{"Login", "SignUp", "GetNonce", "GetAccountHandoverToken", "GetAppConfig"};
    // A set, because names repeat: the five EditUser rows count once, and GetTamvaleRankList comes
    // from two different classes.
    std::set<QString> names;
    for (const auto& [command, text] : cases) {
        // The exact match also fixes how values are written. 35.68f must appear as 35.68, without
        // the extra digits it would show as a double. Quotes in a title are escaped while Japanese
        // text stays as it is. Vote ids are cut to signed 32 bits, so 0x100000002 becomes 2 and
        // 0xFFFFFFFF becomes -1.
        EXPECT_EQ(command.ToJson(), text);
        // Compares two booleans, so a session demanded needlessly fails just like one forgotten.
        EXPECT_EQ(command.IsNeedAuth(), !withoutSession.contains(command.Name())) << command.Name();
        names.insert(command.Name());
    }
    // Works both ways: a command of the world without a row fails, and so does a row whose name
    // the world does not list.
    EXPECT_THAT(names, testing::UnorderedElementsAreArray(standin::World::CommandNames()));
}

}  // namespace
}  // namespace velmor
