/*
 * Drives the handling of server answers with arbitrary bytes, in two halves. Answer takes a raw
 * HTTP answer through decoding and the making of responses. AnswerText starts from text that is
 * already decoded and passes it to a command's own handler, so that the fuzzer reaches the
 * handlers without having to get through the decoding first. Both take their input apart with
 * Split, so a missing separator leaves the second part empty.
 */
#include "framework/config/BaseConfig.h"
#include "model/ServerTime.h"
#include "model/UserBasic.h"
#include "platform/codec/Aes.h"
#include "server/ApiResponseFactory.h"
#include "tests/fuzz/FuzzTargets.h"
#include "tests/server/AllCommands.h"

namespace velmor::Fuzz {
namespace {

/// Every command, and once more where other arguments give it another handler.
const std::vector<ApiRequest>& Commands() {
    using enum GetAlbumListApi::ImageType;
    using enum TamvaleApiType;
    using enum TamvaleRound;

    // Built on the first call and then reused for later inputs. A new command belongs here, or
    // AnswerText will ignore inputs that name it. The arguments are fixed, so an input decides
    // only which command runs and what it receives.
    static const std::vector<ApiRequest> commands{
        LoginApi{"u"},
        SignUpApi{"", "", ""},
        GetNonceApi{},
        GetAccountHandoverTokenApi{},
        GetHlidRegistrationTokenApi{},
        GetRegisteredHlCardsApi{},
        RegisterArCardApi{"0012"},
        ReleaseArCardApi{},
        GetUserStatusApi{},
        EditUserApi{"Ren", "1990-01-02", 0},
        RegisterDeviceCodeApi{"d"},
        GetLockApi{true},
        GetSingleSignOnCodeApi{},
        GetMstTopicsApi{},
        GetMstRankingsApi{},
        GetMstCompensationsApi{},
        GetMstScratchApi{},
        GetAppConfigApi{},
        GetLicenseMaterialsApi{},
        GetCarListApi{},
        GetCarListApi{7},
        GetCarDetailApi{5},
        DeleteCarApi{5},
        GetReservationCarDeleteApi{},
        GetAlbumListApi{ALL},
        GetAlbumListApi{3, JPEG},
        SetGarageImageApi{5, "u"},
        DeleteGarageImageApi{5},
        GetTitleListApi{5},
        AddFavoriteTitleApi{5, "\"峠\""},
        DeleteFavoriteTitleApi{5, "t"},
        ModifyTitleApi{5, "t"},
        HaveFullTuneCarApi{},
        GetFriendListApi{},
        GetFriendExchangeIdApi{},
        GetFriendReadInCodeApi{"u"},
        AddFriendshipApi{"u"},
        DeleteFriendshipApi{7},
        GetAvatarBattlePartnerListApi{},
        AddAvatarBattlePartnerApi{5},
        DeleteAvatarBattlePartnerApi{5},
        GetNearStoreListApi{35.68f, 139.5f},
        CheckInApi{35.68f, 139.5f, "s"},
        GetPlayerListApi{"s"},
        GetTicketListApi{},
        GetTicketHistoryApi{},
        UseTicketApi{TicketType::Mile, -1, ""},
        UseTicketApi{9},
        GetMileHistoryApi{},
        GetCampaignApi{},
        UseCampaignTicketApi{2},
        PresentItemApi{},
        GetRankListApi{RankingType::Tamvale},
        GetRankListApi{5, -1, -1, -1, false, 1, 100},
        GetGhostCompetitionScheduleApi{},
        GetVsOverseaAvatarScheduleApi{},
        GetTamvaleScheduleApi{},
        GetTamvaleRankListApi{Store, 8, SecondRound, "s", 2, 35, 139, 5},
        GetTamvaleStoreRankListApi{8, FirstRound, "s", 5},
        GetTamvaleUserInfoApi{8},
        GetVoteApi{},
        GetCumulativeVotesApi{},
        GetVoteHistoryApi{0},
        GetVoteHistoryApi{40},
        GetVoteRankListApi{},
        VoteApi{1, 2, 3},
        StartScratchApi{},
        EndScratchApi{4},
        GetScratchStatusApi{},
        GetScratchItemBoxApi{},
        SendScratchItemApi{4, ScratcCategory::Stamp, 6},
        DeleteScratchItemApi{4, ScratcCategory::Car, 6},
        GetTimelineApi{},
        GetQuestionnaireApi{},
        BuyItemApi{1, 5},
        BuyItemRequestApi{InAppItemType::Fulltune, 5, "c"},
        GetPurchasedBgmListApi{},
        GetPurchaseHistoryApi{},
    };
    return commands;
}

}  // namespace

void Answer(const QByteArray& input) {
    const auto [head, body] = Split(input, "\n\n");
    HttpResponse answer{.status = StatusCode::OK};
    for (const QByteArray& line : head.split('\n')) {
        // A line without ": " becomes a header with an empty value, and an empty head still gives
        // one header with an empty name. Odd headers like these are meant to reach the decoder.
        const auto [name, value] = Split(line, ": ");
        answer.headers.push_back({name, value});
    }

    // Two commands, so that the count of responses can be checked: whatever the text says, the
    // batch must get exactly two.
    const ApiBatch batch(GetNonceApi{}, GetCarListApi{});
    // The body is tried as it stands, then encrypted with the initial key and vector, so that
    // decryption gives back the fuzzer's own bytes. Otherwise changed bytes would hardly ever
    // decrypt into text that the later steps can read.
    for (const QByteArray& bytes :
         {body, Aes::Encrypt(body, BaseConfig::InitialKey(), BaseConfig::InitialIV()).value()}) {
        answer.body = bytes;
        const auto text = ApiResponseFactory::PreDecodeResponse(answer, Decryptor());
        // Refusing an answer is a valid outcome. The requirements below apply only to answers that
        // were accepted, and the other form of the body is still tried.
        if (!text) continue;
        Require(ServerTime::Now().isValid(), "the server's time is a time");
        Require(ApiResponseFactory::CreateResponse(*text, batch).size() == 2, "each command gets a response");
    }
}

void AnswerText(const QByteArray& input) {
    const auto [name, text] = Split(input, "\n");
    for (const ApiRequest& command : Commands()) {
        // The loop goes on after a match, because the list can hold a command several times with
        // different arguments, and each of them is to get this text. A name that matches nothing
        // makes the input do nothing.
        if (name != command.Name()) continue;
        // Rows and user state left by an earlier input or command would make the result depend on
        // what ran before, and a finding could not be repeated from its input alone.
        DatabaseModel<>::DeleteAll();
        UserBasic::Clear();
        // The second delivery meets what the first has stored.
        for (int delivery = 0; delivery < 2; ++delivery)
            command.OnReceiveResponse(ApiResponseFactory::CreateResponse(text, ApiBatch(command)).at(0));
    }
}

}  // namespace velmor::Fuzz
