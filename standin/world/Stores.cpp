/*
 * Answers the commands about arcades: which ones lie near the player, checking in at one, and who
 * has played there. A store is not part of the saved state; its name, address and prefecture are
 * worked out from its number, which its id carries in the last four digits. Numbers up to
 * `siteCount` index `sites` at number - 1 and have a position, while higher ones have none and
 * cannot be checked in to. `CheckIn` stores the time and the store number in the account, and the
 * store list reads both back to show whether today's check-in is spent.
 */
#include "standin/world/Stores.h"

#include <cmath>
#include <numbers>

#include "standin/world/Cars.h"
#include "standin/world/Command.h"
#include "standin/world/Dice.h"
#include "standin/world/Friends.h"
#include "standin/world/Rewards.h"
#include "standin/world/Tables.h"

namespace standin {
namespace {

constexpr int homePrefecture = 13;
constexpr double listedWithinKm = 30;
constexpr double checkInWithinKm = 1;
constexpr double kmPerDegree = 111.2;

/// Where the stores with the first numbers stand, in kilometres from the home position.
struct Site {
    double north;
    double east;
    int miles;
    int excitement;
};
// Seen from the home position, the first four lie within the check-in radius (the first at
// hypot(0.12, 0.16) = 0.2 km, the fourth at about 0.81 km) and the fifth is already outside at
// about 1.39 km. The order fixes the store numbers, so inserting a row renumbers those after it,
// including stores that accounts refer to.
constexpr Site sites[] = {{0.12, 0.16, 20, 3}, {-0.3, -0.22, 10, 2}, {0.48, -0.4, 10, 1}, {-0.55, 0.6, 30, 2},
                          {1.3, 0.5, 10, 0},   {-1.1, -1.7, 10, 1},  {2.6, -2.2, 20, 3},  {-3.4, 4.1, 10, 0}};
constexpr int siteCount = std::size(sites);
constexpr int usualMiles = 10;

// A degree of longitude shrinks with the cosine of the latitude. The home latitude is used for
// every position, so that `DistanceTo` converts back with the same factor with which `LongitudeOf`
// placed the store.
double KmPerDegreeEast() {
    return kmPerDegree * std::cos(World::HomeLatitude * std::numbers::pi / 180);
}
double LatitudeOf(const Site& site) {
    return World::HomeLatitude + site.north / kmPerDegree;
}
double LongitudeOf(const Site& site) {
    return World::HomeLongitude + site.east / KmPerDegreeEast();
}

/// Kilometres from the position in the request. The earth is flat enough over the distances that matter.
double DistanceTo(const Call& call, const Site& site) {
    return std::hypot((LatitudeOf(site) - call.Number("latitude")) * kmPerDegree,
                      (LongitudeOf(site) - call.Number("longitude")) * KmPerDegreeEast());
}

const Words& DistrictOf(int number) {
    static const Words districts[] = {{"灯台前", "Todaimae"},      {"銀杏通り", "Ichodori"},  {"北運河", "Kita-unga"},
                                      {"汐風橋", "Shiokazebashi"}, {"星見坂", "Hoshimizaka"}, {"時計町", "Tokeicho"},
                                      {"若葉台", "Wakabadai"},     {"南ふ頭", "Minami-futo"}};
    // The district moves on by one extra step after every eight stores. The chains repeat every
    // eight without that step, so store 1 and store 9 share a chain but get the first and the
    // second district, and the 64 stores have 64 different names.
    return districts[(number - 1 + (number - 1) / std::ssize(districts)) % std::ssize(districts)];
}

// Nothing has to be reset at midnight: yesterday's time is then simply below the limit.
bool HasCheckedInToday(const Call& call) {
    return call.Me().checkedInAt >= call.Midnight();
}

// `number` must be from 1 to `siteCount`, since it indexes `sites` unchecked. The miles shown are
// those a check-in would earn right now, hence 0 when the store is out of reach or today's
// check-in is spent.
Json DescribeStore(const Call& call, int number) {
    const Site& site = sites[number - 1];
    const Store store = StoreNumbered(number);
    const Words& district = DistrictOf(number);
    // Store 5, for example, gets 2-15-11.
    const QString block = QString("%1-%2-%3").arg(number % 4 + 1).arg(number * 3).arg(number + 6);
    const bool inReach = DistanceTo(call, site) <= checkInWithinKm;
    return {{"id", store.id},
            {"name", call.Say(store.name)},
            {"distance", DistanceTo(call, site)},
            {"latitude", LatitudeOf(site)},
            {"longitude", LongitudeOf(site)},
            {"address", call.Say({"東京都灯籠区" + district.japanese + block,
                                  block + " " + district.english + ", Toro-ku, Tokyo"})},
            {"is_checkedin", HasCheckedInToday(call) && call.Me().checkedInStore == number},
            {"excitement", site.excitement},
            {"mile", inReach && !HasCheckedInToday(call) ? site.miles : 0},
            {"is_eventing", number % 3 == 1},
            {"is_welcoming_invitation", number % 4 <= 1},
            {"is_increasing_mile", site.miles > usualMiles},
            {"is_checkin_target", inReach}};
}

Json GetNearStoreList(Call& call) {
    const auto distance = [&](int number) { return DistanceTo(call, sites[number - 1]); };
    std::vector<int> near;
    for (int number = 1; number <= siteCount; ++number) {
        if (distance(number) <= listedWithinKm) near.push_back(number);
    }
    std::ranges::sort(near, {}, distance);

    // 0 stands for no visit today, and the range test below keeps it from being used as an index.
    const int visited = HasCheckedInToday(call) ? call.Me().checkedInStore : 0;
    return {{"stores", ListOf(near, [&](int number) { return DescribeStore(call, number); })},
            {"is_today_checkedin", HasCheckedInToday(call)},
            {"mile_number_today", visited >= 1 && visited <= siteCount ? sites[visited - 1].miles : 0}};
}

Json CheckIn(Call& call) {
    const Store store = RequestedStore(call);
    // Both refusals come before the first write, so a refused check-in leaves the account as it
    // was.
    if (HasCheckedInToday(call))
        throw Refusal{Error::BadRequest, {"本日はチェックイン済みです。", "You have already checked in today."}};
    // The number has to be tested first, because a store beyond the sites has no entry whose
    // distance could be measured.
    if (store.number > siteCount || DistanceTo(call, sites[store.number - 1]) > checkInWithinKm)
        throw Refusal{Error::BadRequest, {"店舗から離れすぎています。", "You are too far from the store."}};

    call.Me().checkedInAt = call.now;
    call.Me().checkedInStore = store.number;
    const int miles = sites[store.number - 1].miles;
    return {{"store_id", store.id},
            {"name", call.Say(store.name)},
            {"mile", miles},
            {"compensations", EarnMiles(call, miles, store.name)}};
}

Json GetPlayerList(Call& call) {
    const Store store = RequestedStore(call);
    const int excitement = store.number <= siteCount ? sites[store.number - 1].excitement : 0;
    const Account& me = call.Me();

    Json players = Json::array();
    // Without an owner the entry is a stranger, who goes by the name of the car and is neither
    // mine nor a friend's.
    const auto add = [&](const Car& car, qint64 playedAt, const Account* owner) {
        players.push_back(Json{{"name", owner ? owner->name : car.name},
                               {"region_id", car.prefecture},
                               {"car_id", car.id},
                               {"car_name", car.name},
                               {"last_played_at", playedAt},
                               {"is_my_car", owner == &me},
                               {"is_friend_car", owner && IsFriend(me, *owner)}} |
                          DescribeLooks(call, car));
    };
    for (const Account& player : call.state.accounts) {
        if (player.card.store == store.number && !player.card.cars.empty() && MaySeeStore(me, player))
            add(player.card.cars.front(), call.Time(player.card.lastPlayedAt), &player);
    }
    Dice dice(store.number);
    // Four strangers for each step of excitement, so at most 12. Multiplying by 40 keeps the
    // rivals of two stores apart: store 1 uses 40 to 51, store 2 uses 80 to 87. Their last plays
    // count back from the server's start, not from now, so they do not move along with the clock.
    for (int i = 0; i < excitement * 4; ++i)
        add(Rival(store.number * 40 + i), call.startedAt - dice.Between(5, 1200) * minute, nullptr);

    std::sort(players.begin(), players.end(),
              [](const Json& a, const Json& b) { return a["last_played_at"] > b["last_played_at"]; });
    return {{"excitement", excitement}, {"players", players}};
}

}  // namespace

Store StoreNumbered(int number) {
    static const Words chains[] = {{"ゲームポルタ", "Game Porta"}, {"ピクセル座", "Pixelza"},
                                   {"プレイベイ", "Play Bay"},     {"ネオン館", "Neon Hall"},
                                   {"あそび基地", "Asobi Base"},   {"コインの森", "Coin Forest"},
                                   {"ターボ横丁", "Turbo Alley"},  {"ジョイ灯台", "Joy Beacon"}};
    if (number < 1 || number > storeCount) return {};

    // A number outside the range has already left with number 0, which is what `RequestedStore`
    // tests for.
    const Words& chain = chains[(number - 1) % std::ssize(chains)];
    const Words& district = DistrictOf(number);
    const auto& prefectures = Tables::Shipped().prefectures;
    return {number,
            QString::asprintf("store%04d", number),
            {chain.japanese + " " + district.japanese + "店", chain.english + " " + district.english},
            number <= siteCount ? homePrefecture : prefectures[number * 11 % std::ssize(prefectures)].id};
}

Store RequestedStore(const Call& call) {
    const QString id = call.Text("store_id");
    Store store = StoreNumbered(id.right(4).toInt());
    // Comparing the whole id matters, as only its last four characters were parsed: "x0005" also
    // yields 5 but is not "store0005". Text that is no number yields 0 and so the blank store.
    if (store.number != 0 && store.id == id) return store;
    throw Refusal{Error::NotFound, {"店舗が見つかりません。", "The store was not found."}};
}

Commands StoreCommands() {
    return {
        {"GetNearStoreList", Kind::Session, {Number("latitude"), Number("longitude")}, GetNearStoreList},
        {"CheckIn", Kind::Session, {Number("latitude"), Number("longitude"), Text("store_id")}, CheckIn},
        {"GetPlayerList", Kind::Session, {Text("store_id")}, GetPlayerList},
    };
}

}  // namespace standin
