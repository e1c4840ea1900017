/*
 * Answers the commands about miles, tickets, presents and the campaign by reading and changing the
 * sender's account. EarnMiles notes a gain of miles, then turns it into licence materials and
 * tickets and reports these as compensations. Tickets lie in two stocks, one in the app and one at
 * the arcade: UseTicket takes from the first and either applies the effect at once or moves the
 * ticket to the second. RewardCommands ties the handlers to their command names.
 */
#include "standin/world/Rewards.h"

#include "standin/art/Catalogue.h"
#include "standin/art/Pictures.h"
#include "standin/world/Accounts.h"
#include "standin/world/Cars.h"
#include "standin/world/Command.h"
#include "standin/world/Tables.h"

namespace standin {
namespace {

/// Within each block of miles, the milestones earn a licence material each and the end earns a ticket.
constexpr int milesInBlock = 1000;
// A total of 1300 miles passes eight of these, the last three at 1050, 1150 and 1300, and one end
// of a block at 1000.
constexpr std::array milestones{50, 150, 300, 500, 700};
// Stands both in the event's description and in the check of EarnMiles, so the promise and the
// reward agree.
constexpr int eventGoal = 300;
constexpr int milesPerTicket = 100;
constexpr int licenseMaterialReward = 4;
// GetCampaign hands this id out, and UseCampaignTicket accepts no other.
constexpr int campaignId = 7;

// `type` is either a ticket type or licenseMaterialReward. Only materials come with a file name.
Json Compensation(int type, const QString& fileName, int miles) {
    return {{"type", type}, {"file_name", fileName}, {"complete_mile", miles}};
}

// `miles` is only reported: the running total for a block's ticket, the goal for the event's.
Json GiveTicket(Account& account, TicketType type, int miles) {
    ++account.Tickets(type).inApp;
    return Compensation(static_cast<int>(type), "", miles);
}

// The account stores just a count, so the player owns that many materials from the front of
// RewardMaterials(). Reordering that list would change what players own. The minimum keeps resize
// from adding blank entries when the count is larger than the list.
Json GetLicenseMaterials(Call& call) {
    auto materials = art::RewardMaterials();
    materials.resize(std::min<size_t>(materials.size(), call.Me().materials));
    // The last owned material is the new one. It is recognised by its address, so the lambda must
    // see the elements of `materials` and not copies. With none owned, the lambda does not run and
    // back() is not reached.
    return {{"materials", ListOf(materials, [&](const art::Material& material) {
                 return Json{{"id", material.id},
                             {"material_id", material.id},
                             {"material_type", material.type},
                             {"layer_type", 0},
                             {"img_url", ""},
                             {"is_new", &material == &materials.back()},
                             {"name", material.name},
                             {"file_name", material.fileName}};
             })}};
}

Json GetMstCompensations(Call& call) {
    // An event lasts 21 days and ends a minute before midnight. Starting at day -8, it ends just
    // before day 13 begins.
    const auto event = [&](int id, const Words& name, int firstDay) {
        return Json{{"id", id},
                    {"img_url", call.PictureUrl(art::BannerPath(art::BannerKind::Event, call.Say(name)))},
                    {"description", call.Say({"期間中に%1マイルを貯めると、フルチューンチケットをプレゼント！",
                                              "Earn %1 miles during the event to get a full-tune ticket!"})
                                        .arg(eventGoal)},
                    {"mile", eventGoal},
                    {"start_time", call.Midnight(firstDay)},
                    {"end_time", call.Midnight(firstDay + 21) - minute}};
    };
    // Ends before day -39, so there is a past event to show even when none is running.
    Json events = Json::array({event(1, {"寄り道マイル祭", "Detour Mile Fair"}, -60)});
    if (call.state.events.mileEventRunning) events.push_back(event(2, {"夜のドライブ週間", "Night Cruise Weeks"}, -8));
    return {{"compensations", events}};
}

Json GetMileHistory(Call& call) {
    // Ids are positions in the history, counted anew for each answer and not stored.
    int id = 0;
    return {
        {"mile_histories", ListOf(call.Me().mileHistory, [&](const MileGain& gain) {
             return Json{
                 {"id", ++id}, {"title", call.Say(gain.reason)}, {"mile", gain.miles}, {"date", call.Time(gain.at)}};
         })}};
}

Json GetTicketList(Call& call) {
    using enum TicketType;
    // The id is the type plus one, which GetTicketHistory repeats as "ticket_id" so that the two
    // lists match.
    return {{"tickets", ListOf(std::array{ChangeName, Continue, Fulltune, Create600Power, Mile}, [&](TicketType type) {
                 const TicketStock& stock = call.Me().Tickets(type);
                 // Only these two types expire, and only while some are in the app; otherwise the
                 // date is 0. It is reckoned from today at each request, so it moves along with
                 // the days.
                 const bool expires = stock.inApp > 0 && (type == Continue || type == Mile);
                 return Json{{"id", static_cast<int>(type) + 1},
                             {"type", type},
                             {"count", stock.inApp},
                             {"arcade_count", stock.atArcade},
                             {"expiration_date", expires ? call.Midnight(90) - 1 : 0}};
             })}};
}

Json GetTicketHistory(Call& call) {
    int id = 0;
    return {{"ticket_histories", ListOf(call.Me().ticketHistory, [&](const TicketUse& use) {
                 return Json{{"id", ++id},
                             {"ticket_id", static_cast<int>(use.type) + 1},
                             {"ticket_type", use.type},
                             {"count", 1},
                             {"date", call.Time(use.at)}};
             })}};
}

void RenameCar(const Call& call) {
    // A car takes a new name once: after that the flag refuses even an acceptable name.
    Car& car = MyCar(call);
    if (car.renamed || !IsAcceptableName(call.Text("name")))
        throw Refusal{Error::CarNameRefused, {"この名前には変更できません。", "The car cannot take this name."}};
    car.name = call.Text("name");
    car.renamed = true;
}

void UnlockTrack(const Call& call) {
    // The track must be a shipped one and not yet owned, which also keeps purchasedBgms free of
    // duplicates.
    const int track = call.Integer("bgm_id");
    if (!FindBy(Tables::Shipped().tracks, &Tables::Row::id, track) || Contains(call.Me().purchasedBgms, track))
        throw Refusal{Error::BadRequest, {"この曲は入手できません。", "This track cannot be had."}};
    call.Me().purchasedBgms.push_back(track);
}

Json UseTicket(Call& call) {
    // The cast takes any number, so the range is checked before a stock is looked up by type.
    const auto type = static_cast<TicketType>(call.Integer("type"));
    if (type < TicketType::ChangeName || type > TicketType::Bgm) throw Violation("unknown ticket type");

    // Must be a reference, as the changes below are made to the account's own stock.
    TicketStock& stock = call.Me().Tickets(type);
    if (stock.inApp <= 0) throw Refusal{Error::BadRequest, {"チケットがありません。", "You have no such ticket."}};
    --stock.inApp;
    // Tickets that merely move to the arcade are noted as used too.
    call.Me().ticketHistory.push_back({type, Moment::At(call.now)});

    // Stays empty except for a mile ticket, whose miles can reach milestones or the end of a block
    // like any others.
    Json compensations = Json::array();
    switch (type) {
        case TicketType::ChangeName: RenameCar(call); break;
        case TicketType::Bgm: UnlockTrack(call); break;
        case TicketType::Mile:
            compensations = EarnMiles(call, milesPerTicket, {"マイルチケット", "Mile ticket"});
            break;
        // The remaining types, such as Continue and Fulltune, have no effect here and are moved to
        // the arcade stock.
        default:
            call.MyCard();  // The arcade knows a player by the card.
            ++stock.atArcade;
    }
    return {{"compensations", compensations}};
}

Json PresentItem(Call& call) {
    Json items = Json::array();
    // The exchange empties the account's list as it is read, so each present is handed out once
    // and a repeated command gets an empty list.
    for (const Present& present : std::exchange(call.Me().presents, {})) {
        call.Me().Tickets(present.type).inApp += present.count;
        items.push_back({{"id", call.state.NewId()},
                         {"type", present.type},
                         {"count", present.count},
                         {"text", call.Say(present.text)}});
    }
    return {{"items", items}};
}

Json GetCampaign(Call& call) {
    // One flag of the account answers three of the arcade missions. The coupon can be received for
    // 14 days after the campaign closes, day 33 against day 19.
    Account& me = call.Me();
    return {{"id", campaignId},
            {"campaign_url", call.Url(Addresses::Campaign)},
            {"is_progress", call.state.events.campaignRunning},
            {"expiration_start_at", call.Midnight(-12)},
            {"expiration_close_at", call.Midnight(19) - minute},
            {"coupon_receipt_start_at", call.Midnight(-12)},
            {"coupon_receipt_close_at", call.Midnight(33) - minute},
            {"is_cleared_join_campaign_on_game", me.clearedArcadeMissions},
            {"is_cleared_both_register_hlid", !me.mail.isEmpty()},
            {"is_cleared_register_zelvatag_card_in_app", me.HasCard()},
            {"is_cleared_friend_play_5_copy_car", me.clearedArcadeMissions},
            {"is_cleared_story_80", me.clearedArcadeMissions},
            {"is_coupon_received", me.couponReceived},
            {"arcade_ticket_count", me.Tickets(TicketType::Fulltune).atArcade},
            {"is_same_hlid_related", false}};
}

Json UseCampaignTicket(Call& call) {
    // The checks go from the campaign to the missions to the earlier claim, so the player is told
    // the most basic obstacle first. The missions are the same conditions that GetCampaign
    // reports.
    Account& me = call.Me();
    if (call.Integer("campaign_id") != campaignId || !call.state.events.campaignRunning)
        throw Refusal{Error::NotFound, {"このキャンペーンは開催されていません。", "This campaign is not running."}};
    if (!me.clearedArcadeMissions || me.mail.isEmpty() || !me.HasCard())
        throw Refusal{Error::BadRequest, {"未達成のミッションがあります。", "Not all missions are cleared."}};
    if (me.couponReceived)
        throw Refusal{Error::BadRequest, {"すでに受け取り済みです。", "You have already claimed this."}};
    me.couponReceived = true;
    // The coupon goes straight to the arcade stock, without passing through the app's.
    ++me.Tickets(TicketType::Fulltune).atArcade;
    return Done();
}

}  // namespace

Json EarnMiles(const Call& call, int miles, const Words& reason) {
    // The gain is noted as one entry, even when the miles earn several things.
    Account& me = call.Me();
    me.mileHistory.push_back({reason, miles, Moment::At(call.now)});

    const auto materials = art::RewardMaterials();
    Json compensations = Json::array();
    // Counting mile by mile catches every threshold on the way. From 950, a gain of 100 gives the
    // block's ticket at 1000 and a material at 1050.
    for (int i = 0; i < miles; ++i) {
        const int inBlock = ++me.miles % milesInBlock;
        if (inBlock == 0) compensations.push_back(GiveTicket(me, TicketType::Continue, me.miles));
        // `me.materials` is both the number owned and the index of the next one. Once all are
        // owned, milestones earn nothing.
        if (Contains(milestones, inBlock) && me.materials < std::ssize(materials))
            compensations.push_back(Compensation(licenseMaterialReward, materials[me.materials++].fileName, me.miles));
        // Event miles count only while the event runs, as the increment is not reached otherwise.
        // Testing for equality gives the ticket once, though the count goes on beyond the goal.
        if (call.state.events.mileEventRunning && ++me.eventMiles == eventGoal)
            compensations.push_back(GiveTicket(me, TicketType::Fulltune, eventGoal));
    }
    return compensations;
}

Commands RewardCommands() {
    // The name and the track of UseTicket are optional because each is read for one ticket type
    // only.
    return {
        {"GetLicenseMaterials", Kind::Session, {}, GetLicenseMaterials},
        {"GetMstCompensations", Kind::Master, {}, GetMstCompensations},
        {"GetMileHistory", Kind::Session, {}, GetMileHistory},
        {"GetTicketList", Kind::Session, {}, GetTicketList},
        {"GetTicketHistory", Kind::Session, {}, GetTicketHistory},
        {"UseTicket",
         Kind::Update,
         {Integer("type"), Optional(Integer("car_id")), Optional(Text("name")), Optional(Integer("bgm_id"))},
         UseTicket},
        {"PresentItem", Kind::Session, {}, PresentItem},
        {"GetCampaign", Kind::Session, {}, GetCampaign},
        {"UseCampaignTicket", Kind::Update, {Integer("campaign_id")}, UseCampaignTicket},
    };
}

}  // namespace standin
