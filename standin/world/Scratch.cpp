/*
 * Runs the scratch card lottery and the box that holds its prizes. StartScratch opens a card and
 * shows its prize without giving it; EndScratch uses the card up and puts the prize in the box or
 * adds its car parts. The open id and the list of upcoming prizes in the card's Lottery link the
 * two calls. Items in the box can then be sent or deleted until they expire.
 */
#include "standin/art/Pictures.h"
#include "standin/world/Command.h"
#include "standin/world/Dice.h"
#include "standin/world/Tables.h"

namespace standin {
namespace {

// One category's chance in thousandths, and the member under which GetMstScratch publishes it.
struct Rate {
    const char* member;
    PrizeCategory category;
    int perMille;
};
// The chances must add up to 1000, as Draw walks this table without checking for its end.
constexpr Rate rates[] = {
    {"stamp_rate", PrizeCategory::Stamp, 250}, {"nameplate_rate", PrizeCategory::NamePlate, 150},
    {"meter_rate", PrizeCategory::Meter, 125}, {"title_rate", PrizeCategory::Title, 200},
    {"car_rate", PrizeCategory::Car, 25},      {"carparts_rate", PrizeCategory::CarParts, 250},
};

// The prize both for drawing the car category and for collecting enough parts.
constexpr Prize featuredCar{PrizeCategory::Car, 1};
constexpr int partsInCar = 50;
/// In a gold, a silver and a bronze piece.
constexpr std::array partsInPiece{30, 10, 5};
constexpr int daysToReceive = 60;

// The roll is reduced by each chance until it falls within one. A roll of 450 leaves 200 after
// stamps and 50 after name plates, which is below 125 and so wins a meter.
Prize Draw(int scratchId) {
    Dice dice(scratchId);
    const Rate* rate = rates;
    for (int roll = dice.Between(0, 999); roll >= rate->perMille; ++rate) roll -= rate->perMille;

    if (rate->category == PrizeCategory::Car) return featuredCar;
    // For parts, `item` is an index into partsInPiece.
    if (rate->category == PrizeCategory::CarParts) return {rate->category, dice.Between(0, partsInPiece.size() - 1)};
    // A copy, since the other categories are erased from it before the pick.
    std::vector<Prize> prizes = Tables::Shipped().prizes;
    std::erase_if(prizes, [&](const Prize& prize) { return prize.category != rate->category; });
    return dice.Pick(prizes);
}

int PartsIn(const Prize& prize) {
    return prize.category == PrizeCategory::CarParts ? partsInPiece.at(prize.item) : 0;
}

// The last moment before a midnight, so the final day counts in full.
qint64 ReceiveBy(const Call& call) {
    return call.Midnight(daysToReceive) - 1;
}

Json GetMstScratch(Call& call) {
    const QString title = call.Say({"今月のスクラッチ", "This Month's Scratch"});
    Json lottery{{"id", call.state.events.lotteryId},
                 {"expiration_start_at", call.Midnight(-10)},
                 {"expiration_close_at", call.Midnight(20) - 1},
                 {"img_url", call.PictureUrl(art::BannerPath(art::BannerKind::Scratch, title))},
                 {"car_item_id", featuredCar.item}};
    // Thousandths become percent. The division must be by 10.0, as whole numbers would turn 12.5
    // into 12.
    for (const Rate& rate : rates) lottery[rate.member] = rate.perMille / 10.0;
    return lottery;
}

Json GetScratchStatus(Call& call) {
    // `carParts` stays below partsInCar because EndScratch trades a full set for the car at once,
    // so the remainder is above zero.
    const Card& card = call.Me().card;
    return {{"id", 1},
            {"possession_scratch_count", card.lottery.cards},
            {"play_count", card.lottery.playsToday},
            {"car_parts_count", card.lottery.carParts},
            {"car_parts_remaining_count", partsInCar - card.lottery.carParts},
            {"expiration_date", call.Midnight(1)},
            {"last_played_at", call.Time(card.lastPlayedAt)}};
}

/// A card is used up only when it is ended. Started again before that, it hides the same prize.
Json StartScratch(Call& call) {
    Lottery& lottery = call.Me().card.lottery;
    if (lottery.cards <= 0) return {{"is_valid", false}};
    // An id of 0 means that no card is open.
    if (lottery.openId == 0) lottery.openId = call.state.NewId();
    // Prizes already waiting in the list go first; a draw is made only when it is empty.
    if (lottery.upcoming.empty()) lottery.upcoming.push_back(Draw(lottery.openId));

    const Prize prize = lottery.upcoming.front();
    const bool isParts = prize.category == PrizeCategory::CarParts;
    // A preview, which EndScratch makes real. With 25 parts, a gold piece shows a count of 55,
    // none remaining and the car as completed; ending the card then leaves 5.
    const int parts = lottery.carParts + PartsIn(prize);
    return {{"is_valid", true},
            {"scratch_id", lottery.openId},
            {"category_id", prize.category},
            {"item_id", isParts ? 0 : prize.item},
            {"car_parts",
             {{"type", isParts ? prize.item : 0},
              {"count", parts},
              {"remaining_count", std::max(partsInCar - parts, 0)},
              {"complete_item_id", parts >= partsInCar ? featuredCar.item : 0}}},
            {"receiving_expiration_date", ReceiveBy(call)}};
}

Json EndScratch(Call& call) {
    Lottery& lottery = call.MyCard().lottery;
    const int id = call.Integer("scratch_id");
    if (id != 0 && id == lottery.endedId) return Done();  // The app repeats an end whose answer it missed.
    // 0 is refused explicitly, as it would match `openId` when no card is open.
    if (id == 0 || id != lottery.openId || lottery.upcoming.empty())
        throw Refusal{Error::NotFound, {"スクラッチが見つかりません。", "The scratch card was not found."}};

    // Copied before the erase, which destroys the list's own entry.
    const Prize prize = lottery.upcoming.front();
    lottery.upcoming.erase(lottery.upcoming.begin());
    lottery.endedId = std::exchange(lottery.openId, 0);
    --lottery.cards;

    const Moment expiry = Moment::At(ReceiveBy(call));
    // Parts are only counted. A card thus adds at most one item to the box, either its prize or
    // the completed car, and the scratch id can identify it.
    if (prize.category != PrizeCategory::CarParts) lottery.box.push_back({id, prize, expiry});
    lottery.carParts += PartsIn(prize);
    // A piece has at most 30 parts and fewer than 50 were held, so one subtraction is enough.
    if (lottery.carParts >= partsInCar) {
        lottery.carParts -= partsInCar;
        lottery.box.push_back({id, featuredCar, expiry});
    }
    return Done();
}

bool HasExpired(const Call& call, const BoxItem& item) {
    // An item can still be had at the very moment of its expiry.
    return call.Time(item.expiresAt) < call.now;
}

Json GetScratchItemBox(Call& call) {
    Json box{{"items", Json::array()}, {"expired_items", Json::array()}, {"deleted_items", Json::array()}};
    for (const BoxItem& item : call.Me().card.lottery.box) {
        const char* list = HasExpired(call, item) ? "expired_items" : "items";
        // Deletion outweighs expiry: a deleted item stays in its list after its time has run out.
        box[item.deleted ? "deleted_items" : list].push_back(
            {{"id", item.scratchId},
             {"category_id", item.prize.category},
             {"item_id", item.prize.item},
             {"scratch_id", item.scratchId},
             {"receiving_expiration_date", call.Time(item.expiresAt)}});
    }
    return box;
}

BoxItem& RequestedItem(const Call& call) {
    const Prize prize{static_cast<PrizeCategory>(call.Integer("category_id")), call.Integer("item_id")};
    // Found by scratch id, but the prize named in the command must match too. The reference
    // returned points into the box and holds only until the box changes.
    BoxItem* item = FindBy(call.MyCard().lottery.box, &BoxItem::scratchId, call.Integer("scratch_id"));
    if (item && item->prize == prize && !item->deleted && !HasExpired(call, *item)) return *item;
    throw Refusal{Error::ScratchItemNotFound, {"アイテムが見つかりません。", "The item was not found."}};
}

Json SendScratchItem(Call& call) {
    // Must be a copy: erase compares against it while moving the box's elements about.
    const BoxItem sent = RequestedItem(call);
    std::erase(call.MyCard().lottery.box, sent);
    return Done();
}

Json DeleteScratchItem(Call& call) {
    // The item is only marked, so the box still lists it as deleted, but RequestedItem no longer
    // finds it.
    RequestedItem(call).deleted = true;
    return Done();
}

}  // namespace

Commands ScratchCommands() {
    const std::vector item{Integer("scratch_id"), Integer("category_id"), Integer("item_id")};
    return {
        {"GetMstScratch", Kind::Master, {}, GetMstScratch},
        {"GetScratchStatus", Kind::Session, {}, GetScratchStatus},
        {"StartScratch", Kind::Session, {}, StartScratch},
        {"EndScratch", Kind::Session, {Integer("scratch_id")}, EndScratch},
        {"GetScratchItemBox", Kind::Session, {}, GetScratchItemBox},
        {"SendScratchItem", Kind::Update, item, SendScratchItem},
        {"DeleteScratchItem", Kind::Update, item, DeleteScratchItem},
    };
}

}  // namespace standin
