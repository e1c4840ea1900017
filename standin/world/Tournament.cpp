/*
 * Answers the app's tournament commands by arithmetic on event, round and store numbers; no
 * brackets or results are kept. LatestRound() turns a status into the last begun round, on which
 * the schedule, the player's standing and the rankings depend. For a ranking, Group() lists the
 * stores that meet, and SeedOf() gives the seed for Field() and BestResult(). Both kinds of
 * ranking must use the same seed for a store, or their results would not belong together.
 */
#include <set>

#include "standin/world/Cars.h"
#include "standin/world/Command.h"
#include "standin/world/Rankings.h"
#include "standin/world/Stores.h"
#include "standin/world/Tables.h"

namespace standin {
namespace {

// The values serve both as the request's round ids and as indexes into roundBegins, so their order
// matters.
enum Round { FirstRound, SecondRound, RegionFinal, Final };

constexpr int resultConfirmed = 10;
/// The status of a tournament at which each round begins.
constexpr std::array roundBegins{1, 3, 5, 8};
constexpr int carsInStore = 24;

// An earlier tournament counts as finished: status 10 lies past the last entry of roundBegins, so
// its four rounds have all begun.
int StatusOf(const Call& call, int event) {
    return event == runningEventId ? call.state.events.tournamentStatus : resultConfirmed;
}

/// The last round that has begun; -1 during the announcement.
int LatestRound(const Call& call, int event) {
    // Counts the rounds whose first status is not above the current one. Status 4 passes 1 and 3,
    // which gives 2 - 1 = 1, the second round; status 0 gives -1.
    return static_cast<int>(std::ranges::upper_bound(roundBegins, StatusOf(call, event)) - roundBegins.begin()) - 1;
}

/// The store that the sender races for; 0 when they have not entered.
int MyStore(const Call& call) {
    return MyCarsInStore(call, 1).empty() ? 0 : call.Me().card.store;
}

// Requests and answers carry this value plus one, which leaves 0 for a player without a region.
int RegionOf(int store) {
    return FindBy(Tables::Shipped().prefectures, &Tables::Prefecture::id, StoreNumbered(store).prefecture)->region;
}

Json GetTamvaleSchedule(Call& call) {
    constexpr int daysInRound = 7;
    constexpr std::array periods{"qualifying_first_period", "qualifying_second_period", "region_final", "tamvale"};

    Json competitions = Json::array();
    for (int id = 1; id <= runningEventId; ++id) {
        // Today is the third day of the latest round.
        const int firstDay = -2 - LatestRound(call, id) * daysInRound;
        // With the final running, the first round opened on day -2 - 3 * 7 = -23. During the
        // announcement LatestRound() is -1, so the first round opens on day 5 and the announcement
        // began on day -2.
        Json schedule{{"id", id},
                      {"name", call.Say({"第%1回 店舗対抗戦", "Store Tournament %1"}).arg(id)},
                      {"announcement_start_at", EventDay(call, id, firstDay - daysInRound)},
                      {"area_id", Tables::Shipped().areas.at(id).id},
                      {"status", StatusOf(call, id)},
                      {"calculated_at", id == runningEventId ? call.now / hour * hour : EventDay(call, id, 4)}};
        // `opens` is declared outside the loop body, so it carries each period's end over to the
        // next.
        for (int opens = firstDay; const std::string period : periods) {
            schedule[period + "_start_at"] = EventDay(call, id, opens);
            opens += daysInRound;
            // `opens` has already moved on by a week here: a period that opened on day -2 closes a
            // minute before day 4.
            schedule[period + "_close_at"] = EventDay(call, id, opens - 1) - minute;
        }
        competitions.push_back(schedule);
    }
    return {{"competitions", competitions}};
}

/// A player who has entered comes through every round.
Json GetTamvaleUserInfo(Call& call) {
    // During the announcement even a player who has entered is reported as not taking part.
    const int round = LatestRound(call, RequestedEvent(call));
    const int store = round < 0 ? 0 : MyStore(call);
    if (store == 0) return {{"status", 0}, {"store_id", ""}, {"region_id", 0}, {"car_ids", Json::array()}};

    // Rounds 0 to 3 become the statuses 1, 3, 5 and 7.
    return {
        {"status", 2 * round + 1},
        {"store_id", StoreNumbered(store).id},
        {"region_id", RegionOf(store) + 1},
        {"car_ids", ListOf(MyCarsInStore(call, 1), [](const Entrant& own) { return Json{{"car_id", own.car.id}}; })}};
}

// Gives each number its own decimal places: event 2, round 1, store 7 makes 20107. Seeds stay
// distinct while store numbers are below 100.
int SeedOf(int event, int round, int store) {
    return 10'000 * event + 100 * round + store;
}

/// The stores that meet in a round, best first. `focus` is one that takes part in the qualifying group or region
/// asked for.
std::vector<int> Group(const Call& call, int event, int round, int focus) {
    std::vector<int> stores;
    if (round <= SecondRound) {
        // Walks round the ring of stores from the focus. For event 1 the second round steps by 3,
        // so store 1 meets 4, 7, 10 and 13 if there are that many stores.
        for (int i = 0; i < 5; ++i) stores.push_back((focus - 1 + i * (2 * round + event)) % storeCount + 1);
        if (round == SecondRound) std::swap(stores[0], stores[1]);
        return stores;
    }

    std::set<int> regionsSeen;
    for (int i = 0; i < storeCount && stores.size() < 10; ++i) {
        // Starting at the player's own store, or else store 1, means the limit of ten cannot cut
        // that store off.
        const int store = (std::max(MyStore(call), 1) - 1 + i * (2 * event + 1)) % storeCount + 1;
        // A region final keeps the stores of the focus's region. The final keeps the first store
        // met from each region, as insert() reports false for a region already seen.
        if (round == RegionFinal ? RegionOf(store) == RegionOf(focus) : regionsSeen.insert(RegionOf(store)).second)
            stores.push_back(store);
    }
    // Brings the last two to the front, so A B C D becomes C D A B and the store met first comes
    // third. This needs at least two stores.
    if (round == Final) std::ranges::rotate(stores, stores.end() - 2);
    return stores;
}

/// A store of the group that a request for stores means; 0 when there is no such group.
int FocusOf(const Call& call, int round) {
    if (round <= SecondRound) return call.Has("store_id") ? RequestedStore(call).number : 0;
    // Every position counts as lying in the home region, where the first store stands.
    if (!call.Has("region_id")) return 1;
    // Any store of the region will do, because Group() looks only at the focus's region in a
    // region final and ignores the focus in the final.
    for (int store = 1; store <= storeCount; ++store) {
        if (RegionOf(store) + 1 == call.Integer("region_id")) return store;
    }
    return 0;
}

// The player's cars go into the field of their own store only. Without an entry MyStore() is 0,
// which matches no store counted from 1.
std::vector<Entrant> StoreField(const Call& call, int seed, int store, int size) {
    return Field(seed, size, store == MyStore(call) ? MyCarsInStore(call, 1) : std::vector<Entrant>{});
}

/// The distance of a store's best car, by the store's place in its group.
int BestResult(int seed, int place) {
    return ValueAt(seed, place, 310'000, -14'000);
}

Json StoreRanks(const Call& call, int event, int round) {
    Json ranks = Json::array();
    const int focus = FocusOf(call, round);
    if (focus == 0) return {{"ranks", ranks}};

    // `best` is a copy, since its place in the store's field gives way to the store's place in the
    // group.
    const auto add = [&](const Store& store, Entrant best) {
        const int seed = SeedOf(event, round, store.number);
        best.place = static_cast<int>(ranks.size()) + 1;
        ranks.push_back(DescribeEntrant(call, seed, best) | Json{{"registered_area", store.prefecture},
                                                                 {"result", BestResult(seed, best.place)},
                                                                 {"store_id", store.id},
                                                                 {"store_name", call.Say(store.name)}});
    };
    for (const int store : Group(call, event, round, focus))
        add(StoreNumbered(store), StoreField(call, SeedOf(event, round, store), store, 1).front());

    // A qualifying group is filled up with a house team, whose car has an id of 100 or less.
    if (round <= SecondRound) add({0, "DEF0001", {"ゲストチーム", "Guest Team"}, 13}, {0, MakeCar(1)});
    return {{"ranks", ranks}};
}

Json InStoreRanks(const Call& call, int event, int round) {
    const int store = call.Has("store_id") ? RequestedStore(call).number : MyStore(call);
    if (store == 0) return {{"ranks", Json::array()}};

    const int seed = SeedOf(event, round, store);
    const auto field = StoreField(call, seed, store, carsInStore);
    // In the qualifying rounds a player with a store sees other stores as members of their own
    // group, so the group is built around their store and not the requested one.
    const auto group = Group(call, event, round, round <= SecondRound && MyStore(call) != 0 ? MyStore(call) : store);
    // For a store outside the group find() returns the end, which counts as the place after the
    // last: 6 in a group of five.
    const int best = BestResult(seed, static_cast<int>(std::ranges::find(group, store) - group.begin()) + 1);
    const auto describe = [&](const Entrant& entrant) {
        return DescribeEntrant(call, seed, entrant) |
               Json{{"result", best - (entrant.place - 1) * 6070}, {"store_id", StoreNumbered(store).id}};
    };
    // An award's own ranking starts at its winner and runs on down the field.
    const auto award = [&](int winner, int bestCount) {
        return ListOf(field, [&](const Entrant& entrant) {
            // Adding carsInStore keeps the remainder from going negative. With winner 4, place 4
            // gets rank 1, place 5 rank 2, and place 3 wraps round to 24.
            const int rank = (entrant.place - winner + carsInStore) % carsInStore + 1;
            // Counts fall by one per rank and stop at 0: starting from 12, rank 12 has 1 and rank
            // 13 has 0.
            return Json{{"car_id", entrant.car.id}, {"rank", rank}, {"count", std::max(bestCount - rank + 1, 0)}};
        });
    };
    // Winners are places counted from 1. Indexing the field with them minus one relies on the
    // field being in order of place.
    constexpr int challengeWinner = 4;
    constexpr int updateWinner = 9;

    auto mine = field;
    std::erase_if(mine, [](const Entrant& entrant) { return !entrant.isMine; });
    return {{"ranks", ListOf(field, describe)},
            {"challenge_mvp_car", describe(field[challengeWinner - 1])},
            {"update_mvp_car", describe(field[updateWinner - 1])},
            {"own_ranks", ListOf(mine, describe)},
            {"challenge_ranks", award(challengeWinner, 38)},
            {"update_ranks", award(updateWinner, 12)}};
}

Json GetTamvaleRankList(Call& call) {
    const int event = RequestedEvent(call);
    const int round = call.Integer("round_id");
    const int type = call.Integer("type");
    // Unknown numbers break the protocol and throw, while a valid round that has not begun gets an
    // empty list.
    if (round < FirstRound || round > Final) throw Violation("unknown round");
    if (type != 0 && type != 1) throw Violation("unknown ranking type");

    if (round > LatestRound(call, event)) return {{"ranks", Json::array()}};
    return type == 0 ? StoreRanks(call, event, round) : InStoreRanks(call, event, round);
}

}  // namespace

Commands TournamentCommands() {
    return {
        {"GetTamvaleSchedule", Kind::Session, {}, GetTamvaleSchedule},
        {"GetTamvaleUserInfo", Kind::Session, {Integer("competition_id")}, GetTamvaleUserInfo},
        {"GetTamvaleRankList",
         Kind::Session,
         {Integer("type"), Integer("competition_id"), Integer("round_id"), Optional(Text("store_id")),
          Optional(Integer("region_id")), Optional(Number("latitude")), Optional(Number("longitude")),
          Optional(Integer("car_id"))},
         GetTamvaleRankList},
    };
}

}  // namespace standin
