/*
 * Builds the state a new world starts with: a veteran with a bit of everything, a rookie with one
 * car, and twelve other players, some of them the veteran's friends. Small builders make cars,
 * cards, albums and timelines, and SeedState joins them. They all take ids from the same State,
 * and cars and timeline entries derive pictures or dice from their ids, so changing the order of
 * the calls changes the seeded data. Times are set relative to now. MakeStarterCard builds a
 * smaller card for a given access code.
 */
#include "standin/world/Seed.h"

#include "standin/art/Pictures.h"
#include "standin/world/Cars.h"
#include "standin/world/Dice.h"
#include "standin/world/Friends.h"
#include "standin/world/Stores.h"
#include "standin/world/Tables.h"

namespace standin {
namespace {

// What is chosen by hand for a car; MakePlannedCar derives the rest from it.
struct CarPlan {
    const char* name;
    int visualModel;
    int color;
    int level;
    int tunePower;
    int tuneHandling;
    int plays;
    int standing;
};

Card MakeCard(const QString& accessCode, int store, qint64 playedAgo) {
    Card card;
    card.accessCode = accessCode;
    card.store = store;
    card.lastPlayedAt = Moment::Ago(playedAgo);
    return card;
}

Car MakePlannedCar(State& state, const CarPlan& plan) {
    Car car;
    car.id = state.NewId();
    car.name = plan.name;
    car.visualModel = plan.visualModel;
    car.color = plan.color;
    car.level = plan.level;
    car.tunePower = plan.tunePower;
    car.tuneHandling = plan.tuneHandling;
    car.plays = plan.plays;
    car.standing = plan.standing;
    // Grows with the number of plays: 2460 plays give a streak of 98.
    car.winStreak = plan.plays / 25;
    car.picture = art::CarPhotoPath(car.visualModel, car.color, car.id % art::backdropCount);

    const auto titles = AllTitles();
    // One title for every 50 plays, but at least one, since front() below needs it, and at most
    // ten: 2460 plays give 10, 12 plays give 1.
    const int earned = std::clamp(plan.plays / 50, 1, 10);
    // Consecutive titles starting at the car's standing, wrapping round at the end of the list, so
    // that cars differ.
    for (int i = 0; i < earned; ++i) car.stockTitles.push_back(titles[(plan.standing + i) % std::ssize(titles)]);
    car.title = car.stockTitles.front();
    // The first third are favourites: three of ten titles, none of one or two.
    car.favoriteTitles.assign(car.stockTitles.begin(), car.stockTitles.begin() + earned / 3);
    return car;
}

/// A cut-out of every car, `photosOfFirst` photos of the first and two of each other, all within the keeping period.
void FillAlbum(State& state, Card& card, int photosOfFirst) {
    // Each picture is five hours older than the one before. The veteran's 52 pictures reach back
    // 257 hours, or nearly 11 days, so more cars or photos make the album older.
    qint64 age = 2 * hour;
    const auto add = [&](const Car& car, const QString& picture, bool isCutout) {
        card.album.push_back({state.NewId(), car.id, picture, isCutout, Moment::Ago(age)});
        age += 5 * hour;
    };
    for (const Car& car : card.cars) {
        add(car, art::CarCutoutPath(car.visualModel, car.color), true);
        // The first car is recognised by its address, so the loop must run over references.
        for (int i = 0; i < (&car == &card.cars.front() ? photosOfFirst : 2); ++i) {
            // The app tells photos apart by address, so the car is repainted once the backdrops run out.
            const int color = car.color + i / art::backdropCount;
            add(car, art::CarPhotoPath(car.visualModel, color, car.id + i), false);
        }
    }
}

/// Shares `count` entries out among the cards, oldest first, so that ids rise with time across all of them.
void FillTimelines(State& state, const std::vector<Card*>& cards, int count) {
    // `left` sets both the order and the age, so entries crowd towards the present: the first of
    // 120 is 57,620 minutes old, about 40 days, and the last 24 minutes.
    for (int left = count; left > 0; --left) {
        const int id = state.NewId();
        Dice dice(id);
        // Odd entries go to the first card and the others to a card drawn from all, so the first
        // gets at least half. Each card needs a car by now, as one is picked from it.
        Card& card = *cards[left % 2 == 1 ? 0 : dice.Between(0, static_cast<int>(cards.size()) - 1)];
        const auto type = static_cast<ActivityType>(left % 5);
        const Moment at = Moment::Ago(20 * minute + left * left * 4 * minute);
        // Only matches of this type earn a stamp, and every third entry is left out.
        const bool earnedStamp = type == ActivityType::BattleFieldMatch && left % 3 != 0;
        card.timeline.push_back({id, type, dice.Pick(card.cars).id, at, earnedStamp, left % 3 == 1});
    }
}

Account MakeAccount(State& state, const QString& name, int icon) {
    Account account;
    account.id = state.NewId();
    account.name = name;
    account.icon = icon;
    account.questionnaireVisited = true;
    return account;
}

Card MakeVeteranCard(State& state) {
    constexpr CarPlan plans[] = {
        {"アカツキ", 1, 0, 47, 20, 14, 2460, 2},    {"シラサギ", 7, 1, 41, 17, 17, 1385, 19},
        {"ルリカゼ", 22, 2, 36, 22, 12, 912, 58},   {"イナズマ", 37, 3, 31, 15, 19, 640, 94},
        {"ミドリ号", 13, 4, 27, 12, 22, 455, 143},  {"ヨイヤミ", 27, 5, 24, 18, 16, 372, 236},
        {"ＲＥＴＲＯ", 6, 0, 21, 16, 16, 298, 388}, {"サザナミ", 18, 6, 18, 14, 14, 214, 517},
        {"ツバメ", 34, 7, 15, 12, 10, 166, 702},    {"コハゼ", 19, 8, 11, 10, 10, 103, 915},
        {"タクシー", 38, 9, 8, 8, 6, 61, 0},        {"ハコブネ", 28, 1, 5, 4, 4, 24, 0},
        {"オサガリ", 9, 3, 3, 2, 1, 12, 0},         {"ナラシ中", 35, 2, 1, 0, 0, 2, 0},
    };
    // The last play is as old as the newest timeline entry, which falls to this card because it is
    // the first.
    Card card = MakeCard(World::VeteranAccessCode, 1, 24 * minute);
    for (const CarPlan& plan : plans) card.cars.push_back(MakePlannedCar(state, plan));
    card.cars[0].hasShield = true;
    // Has used up its one change of name, so a ticket for another is refused.
    card.cars[6].renamed = true;
    for (Car& car : std::span(card.cars).last(3)) car.reservedForDeletion = true;
    // Has to come after the cars, whose pictures it makes.
    FillAlbum(state, card, 12);
    return card;
}

Lottery MakeVeteranLottery(State& state) {
    using enum PrizeCategory;
    Lottery lottery;
    // More cards than upcoming prizes: StartScratch draws the rest.
    lottery.cards = 12;
    lottery.playsToday = 2;
    lottery.carParts = 15;
    // The first cards show every way of winning; the gold piece completes the car.
    lottery.upcoming = {{NamePlate, 2}, {CarParts, 1}, {Title, 3}, {CarParts, 0}};

    // Negative days put the expiry in the past. The box thus starts with six items to receive, two
    // expired and one deleted.
    const auto add = [&](Prize prize, int daysLeft, bool deleted = false) {
        lottery.box.push_back({state.NewId(), prize, Moment::In(daysLeft * day), deleted});
    };
    add({Car, 2}, 52);
    add({NamePlate, 4}, 45);
    add({Title, 1}, 38);
    add({Meter, 2}, 21);
    add({Stamp, 3}, 12);
    add({Stamp, 1}, 3);
    add({Meter, 1}, -4);
    add({Title, 5}, -15);
    add({NamePlate, 1}, 27, true);
    return lottery;
}

void AddVeteranRewards(Account& veteran) {
    using enum TicketType;
    // Any check-in reaches the milestone at 300.
    veteran.miles = 5290;
    // 120 short of the event's goal.
    veteran.eventMiles = 180;
    veteran.materials = 7;
    // The gains are not added to `miles`, which is set by itself above. Steps of 26 hours shift
    // the time of day from one entry to the next.
    for (int daysAgo = 24; daysAgo > 0; --daysAgo) {
        const int store = daysAgo % 3 + 1;
        veteran.mileHistory.push_back(
            {StoreNumbered(store).name, store == 1 ? 20 : 10, Moment::Ago(daysAgo * 26 * hour)});
    }

    veteran.Tickets(ChangeName) = {2, 0};
    veteran.Tickets(Continue) = {5, 3};
    veteran.Tickets(Fulltune) = {1, 0};
    veteran.Tickets(Create600Power) = {2, 1};
    veteran.Tickets(Mile) = {3, 0};
    // The ages run from 40 down to 5 in steps of 7. A seventh type would get -2 and lie in the
    // future.
    for (int daysAgo = 40; const TicketType type : {Continue, ChangeName, Mile, Create600Power, Continue, Continue}) {
        veteran.ticketHistory.push_back({type, Moment::Ago(daysAgo * 25 * hour)});
        daysAgo -= 7;
    }
    veteran.presents = {{Continue, 2, {"メンテナンスのお詫びです。", "With our apologies for the maintenance."}},
                        {Mile, 1, {"いつもプレイありがとうございます！", "Thank you for playing!"}}};
    veteran.clearedArcadeMissions = true;
}

void AddVeteranVotes(Account& veteran) {
    // Two grants a day, the second three hours after the first, oldest first. Together they come
    // to 105 votes.
    for (int daysAgo = 23; daysAgo > 0; --daysAgo) {
        veteran.voteHistory.push_back({false, 1, Moment::Ago(daysAgo * day)});
        veteran.voteHistory.push_back({true, daysAgo % 4 + 2, Moment::Ago(daysAgo * day - 3 * hour)});
    }
    veteran.ballots = {{1, 30}, {7, 12}};
    // The balance is worked out from the grants and ballots, so the three agree when either list
    // is changed.
    for (const VoteGrant& grant : veteran.voteHistory) veteran.votes += grant.number;
    for (const Ballot& ballot : veteran.ballots) veteran.votes -= ballot.number;
}

Account MakeVeteran(State& state) {
    Account veteran = MakeAccount(state, "ハヤテ", 1);
    veteran.mail = World::VeteranMail;
    veteran.card = MakeVeteranCard(state);
    // Must follow the line above, which replaces the whole card and its lottery with it.
    veteran.card.lottery = MakeVeteranLottery(state);
    AddVeteranRewards(veteran);
    AddVeteranVotes(veteran);
    return veteran;
}

Account MakeRookie(State& state) {
    Account rookie = MakeAccount(state, "ワカバ", 9);
    rookie.mail = World::RookieMail;
    rookie.card = MakeCard("30007777000077770002", 2, 3 * day);
    rookie.card.cars = {MakePlannedCar(state, {"ワカバ号", 2, 4, 1, 1, 0, 1, 0})};
    return rookie;
}

std::vector<Account> MakeOtherPlayers(State& state) {
    constexpr const char* names[] = {"ミナト", "ＲＩＮ",   "くろねこ", "タケル", "ユウヒ", "ＮＡＧＩ",
                                     "こはる", "ゲンゾウ", "シオン",   "まっは", "ＫＡＩ", "あさひ"};
    std::vector<Account> players;
    for (int i = 0; i < std::ssize(names); ++i) {
        // The icons are taken in turn from the second on, the last player getting the first. The
        // table needs at least as many icons as there are names.
        Account player = MakeAccount(state, names[i], Tables::Shipped().icons.at((i + 1) % std::ssize(names)).id);
        // Player 5 is private, players 1, 4, 7 and 10 are for friends only and the rest are
        // public, so the friends include each kind.
        player.visibility = i == 5 ? Visibility::Private : i % 3 == 1 ? Visibility::FriendOnly : Visibility::Public;
        // Last plays spread out with the cube of the index, from 6 minutes ago to 18,640, nearly
        // 13 days.
        player.card = MakeCard(QString::asprintf("3000888800008888%04d", i), i % 4 + 1, (6 + i * i * i * 14) * minute);
        // The first has enough cars to fill a second page.
        for (int cars = i == 0 ? 12 : i % 3 + 2; cars > 0; --cars) player.card.cars.push_back(MakeCar(state.NewId()));
        players.push_back(player);
    }
    return players;
}

}  // namespace

State SeedState(const WorldOptions& options) {
    // Must not exceed the number of other players, since the span below is cut to this length.
    constexpr size_t friendCount = 8;
    State state;
    Account veteran = MakeVeteran(state);
    Account rookie = MakeRookie(state);
    std::vector<Account> others = MakeOtherPlayers(state);
    veteran.uniqueIds << PresetUniqueId(options, Preset::Veteran);
    rookie.uniqueIds << PresetUniqueId(options, Preset::Rookie);

    // Pointers to the local accounts, the veteran's first because FillTimelines favours the first
    // card.
    std::vector<Card*> cards{&veteran.card};
    for (Account& other : std::span(others).first(friendCount)) {
        MakeFriends(veteran, other);
        cards.push_back(&other.card);
    }
    // Every one of the others has at least two cars, so the first can be taken.
    for (const Account& other : std::span(others).first(3)) veteran.card.partnerCarIds.push_back(other.card.cars[0].id);
    FillTimelines(state, cards, 120);

    // The accounts are copied here, so friends, partner cars and timelines must be complete: later
    // changes to the locals would not reach the state.
    state.accounts = {veteran, rookie};
    state.accounts.insert(state.accounts.end(), others.begin(), others.end());
    // The spare entry has a mail and an access code but no account among those seeded here.
    state.makerAccounts = {{veteran.mail, {}, {veteran.card.accessCode}},
                           {rookie.mail, {}, {rookie.card.accessCode}},
                           {World::SpareMail, {}, {World::SpareAccessCode}}};
    return state;
}

QString PresetUniqueId(const WorldOptions& options, Preset preset) {
    // SeedState stores the ids it gets from here, so finding a preset's account takes the same
    // options.
    return Derive(options, preset == Preset::Veteran ? "veteran" : "rookie");
}

Card MakeStarterCard(State& state, const QString& accessCode) {
    constexpr CarPlan plans[] = {
        {"ハジメ", 17, 2, 14, 12, 12, 148, 655}, {"ニバンテ", 12, 1, 7, 6, 5, 52, 0}, {"マメ", 24, 3, 2, 1, 1, 6, 0}};
    Card card = MakeCard(accessCode, 3, 5 * hour);
    for (const CarPlan& plan : plans) card.cars.push_back(MakePlannedCar(state, plan));
    // No prizes are set out in advance, so StartScratch draws both.
    card.lottery.cards = 2;
    FillAlbum(state, card, 3);
    // With a single card, all 8 entries fall to it, the oldest 276 minutes ago.
    FillTimelines(state, {&card}, 8);
    return card;
}

}  // namespace standin
