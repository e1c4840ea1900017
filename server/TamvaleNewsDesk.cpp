/*
 * Chooses the message that suits a tournament's stage, unless the player has already seen it. The
 * checks run from cheap to costly: the closing date, a request for the player's entry, the record
 * of what was shown, and for two of the messages a second request that finds the name of a store
 * that passed. The record is only read here, so asking again gives the same news until something
 * else updates it.
 */
#include "server/TamvaleNewsDesk.h"

#include "model/UserBasic.h"
#include "model/records/TTamvaleRank.h"
#include "model/types/TamvaleRound.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "server/Api.h"
#include "server/commands/GetTamvaleRankListApi.h"
#include "server/commands/GetTamvaleUserInfoApi.h"
#include "server/records/TamvaleApiType.h"

namespace velmor {
namespace {

using Message = TamvaleNews::Message;

constexpr int DaysOfInterest = 30;

// A stage announces the result of the one before it, so the second period brings the first round's
// result. The player's own status matters only in the first period, where those who have not
// joined are encouraged to enter.
Message MessageFor(TamvaleProgressStatus progress, TamvaleStatus player) {
    switch (progress) {
        case TamvaleProgressStatus::FirstPeriodInSession:
            return player == TamvaleStatus::NotJoin ? Message::EncourageEntry : Message::None;
        case TamvaleProgressStatus::SecondPeriodInSession: return Message::FirstRoundResult;
        case TamvaleProgressStatus::RegionFinalInSession: return Message::SecondRoundResult;
        case TamvaleProgressStatus::RegionFinalResultConfirmed:
        case TamvaleProgressStatus::TamvaleInSession: return Message::RegionFinalResult;
        case TamvaleProgressStatus::TamvaleResultConfirmed: return Message::TamvaleResult;
        default: return Message::None;
    }
}

}  // namespace

Task<TamvaleNews> TamvaleNewsDesk::NewMessage(TTamvaleSchedule schedule) {
    Log::Info("{0}", schedule.tamvale_close_at);
    // Both sides are in epoch seconds. A tournament that closed 31 days ago ends here without a
    // request; one that closed 29 days ago goes on.
    if (schedule.tamvale_close_at < Clock::UtcNow().addDays(-DaysOfInterest).toSecsSinceEpoch()) co_return {};

    const auto player = co_await Api::Call(GetTamvaleUserInfoApi{schedule.id});
    if (!player.Success() || !player.HasData()) co_return {};

    TamvaleNews news;
    news.competition_id = static_cast<int>(schedule.id);
    news.type = MessageFor(schedule.status, player.data.status);
    const auto shown = UserBasic::LoadTamvaleMessage();
    // Relies on the order of the `Message` values. If tournament 7 was shown last, tournament 8
    // passes with any type, while 7 passes again only with a greater type.
    if (schedule.id <= shown.competition_id && news.type <= shown.tamvaleMessage) co_return {};
    if (news.type != Message::SecondRoundResult && news.type != Message::RegionFinalResult) co_return news;

    const auto round = news.type == Message::SecondRoundResult ? TamvaleRound::SecondRound : TamvaleRound::RegionFinal;
    const auto ranking = co_await Api::Call(
        GetTamvaleRankListApi{TamvaleApiType::Store, schedule.id, round, player.data.store_id, player.data.region_id});
    if (!ranking.Success()) co_return {};

    const auto ranks = ranking.data.Ranks();
    // The region final takes the first store that passed, whichever it is; the second round takes
    // only the player's own store. Without a match the news still goes out, with no store name set
    // here.
    const auto passed = std::ranges::find_if(ranks, [&](const TTamvaleRank& row) {
        return row.isRoundPassed && (round == TamvaleRound::RegionFinal || row.store_id == player.data.store_id);
    });
    if (passed != ranks.end()) news.passedStoreName = passed->store_name;
    co_return news;
}

}  // namespace velmor
