#pragma once

#include <algorithm>
#include <array>
#include <vector>

#include <QString>
#include <QStringList>

#include "standin/world/Json.h"

/// Lists the members that are saved. One that a saved world lacks keeps its initial value.
#define STANDIN_STORED(Type, ...)                                                       \
    friend bool operator==(const Type&, const Type&) = default;                         \
    template <typename AnyJson>                                                         \
    friend void to_json(AnyJson& nlohmann_json_j, const Type& nlohmann_json_t) {        \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, __VA_ARGS__))        \
    }                                                                                   \
    template <typename AnyJson>                                                         \
    friend void from_json(const AnyJson& nlohmann_json_j, Type& nlohmann_json_t) {      \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(STANDIN_READ_IF_PRESENT, __VA_ARGS__)) \
    }
#define STANDIN_READ_IF_PRESENT(member) \
    if (nlohmann_json_j.contains(#member)) nlohmann_json_j.at(#member).get_to(nlohmann_json_t.member);

namespace standin {

inline constexpr qint64 minute = 60;
inline constexpr qint64 hour = 60 * minute;
inline constexpr qint64 day = 24 * hour;

/// A time. What a player does is dated for good; what the world starts with is dated from the server's latest start,
/// so that it never goes stale.
struct Moment {
    qint64 seconds = 0;
    bool fromStart = false;

    static Moment At(qint64 unixTime) { return {unixTime, false}; }
    static Moment Ago(qint64 seconds) { return {-seconds, true}; }
    static Moment In(qint64 seconds) { return {seconds, true}; }

    STANDIN_STORED(Moment, seconds, fromStart)
};

/// A text in both languages. Without an English form the Japanese one serves for both.
struct Words {
    QString japanese;
    QString english;

    STANDIN_STORED(Words, japanese, english)
};

/// Whatever a car's detail shows beyond these members is worked out from them.
struct Car {
    int id = 0;
    QString name;
    int visualModel = 1;
    int color = 0;
    int level = 1;
    int tunePower = 0;
    int tuneHandling = 0;
    int prefecture = 13;
    int plays = 0;
    int winStreak = 0;
    /// Roughly its place in every ranking, and different for each car of a card. 0: it has entered none.
    int standing = 0;
    Words title;
    std::vector<Words> stockTitles;
    std::vector<Words> favoriteTitles;
    /// The path of the garage picture; empty when there is none.
    QString picture;
    bool hasShield = false;
    bool renamed = false;
    bool reservedForDeletion = false;

    STANDIN_STORED(Car, id, name, visualModel, color, level, tunePower, tuneHandling, prefecture, plays, winStreak,
                   standing, title, stockTitles, favoriteTitles, picture, hasShield, renamed, reservedForDeletion)
};

struct Photo {
    int id = 0;
    int carId = 0;
    QString picture;
    /// A transparent PNG rather than a JPEG.
    bool isCutout = false;
    Moment takenAt;

    STANDIN_STORED(Photo, id, carId, picture, isCutout, takenAt)
};

enum class ActivityType { Story, InsideStore, BattleFieldMatch, TimeAttack, LevelUp, Operation };

/// An entry of the timeline. A later one has a higher id.
struct Activity {
    int id = 0;
    ActivityType type = ActivityType::Story;
    int carId = 0;
    Moment at;
    bool earnedStamp = false;
    bool hasPhoto = false;

    STANDIN_STORED(Activity, id, type, carId, at, earnedStamp, hasPhoto)
};

enum class PrizeCategory { Meter = 15, NamePlate = 17, Stamp = 27, Car = 201, Title = 400, CarParts = 999999 };

struct Prize {
    PrizeCategory category = PrizeCategory::Stamp;
    /// For car parts the kind of piece: 0 gold, 1 silver, 2 bronze.
    int item = 0;

    STANDIN_STORED(Prize, category, item)
};

struct BoxItem {
    int scratchId = 0;
    Prize prize;
    Moment expiresAt;
    bool deleted = false;

    STANDIN_STORED(BoxItem, scratchId, prize, expiresAt, deleted)
};

struct Lottery {
    int cards = 0;
    int playsToday = 0;
    int carParts = 0;
    /// The next prizes, in order. When these run out, prizes are drawn by the published rates.
    std::vector<Prize> upcoming;
    /// The card that has been started and not ended; 0 when there is none. Its prize is the first of `upcoming`.
    int openId = 0;
    int endedId = 0;
    std::vector<BoxItem> box;

    STANDIN_STORED(Lottery, cards, playsToday, carParts, upcoming, openId, endedId, box)
};

/// An arcade card and the play data on it, which leaves an account together with the card.
struct Card {
    QString accessCode;
    /// The first car is the one last played.
    std::vector<Car> cars;
    std::vector<Photo> album;
    std::vector<Activity> timeline;
    std::vector<int> partnerCarIds;
    Lottery lottery;
    Moment lastPlayedAt;
    /// The number of the store last played at; 0 when there is none.
    int store = 0;

    STANDIN_STORED(Card, accessCode, cars, album, timeline, partnerCarIds, lottery, lastPlayedAt, store)
};

enum class TicketType { ChangeName, Continue, Fulltune, Create600Power, Mile, Bgm };

struct TicketStock {
    int inApp = 0;
    int atArcade = 0;

    STANDIN_STORED(TicketStock, inApp, atArcade)
};

struct TicketUse {
    TicketType type = TicketType::ChangeName;
    Moment at;

    STANDIN_STORED(TicketUse, type, at)
};

struct MileGain {
    Words reason;
    int miles = 0;
    Moment at;

    STANDIN_STORED(MileGain, reason, miles, at)
};

struct Present {
    TicketType type = TicketType::ChangeName;
    int count = 1;
    Words text;

    STANDIN_STORED(Present, type, count, text)
};

/// Votes that a player has been given.
struct VoteGrant {
    bool forPlaying = false;
    int number = 0;
    Moment at;

    STANDIN_STORED(VoteGrant, forPlaying, number, at)
};

struct Ballot {
    int candidate = 0;
    int number = 0;

    STANDIN_STORED(Ballot, candidate, number)
};

enum class Visibility { Private, FriendOnly, Public };

/// A player of the app. Histories run from the oldest entry to the newest.
struct Account {
    int id = 0;
    /// Each logs in to this account. A restore adds one.
    QStringList uniqueIds;
    QString name;
    QString birthday;
    int icon = 0;
    Visibility visibility = Visibility::Public;
    /// Ghost competition, overseas avatar, tournament, campaign, event.
    std::array<bool, 5> push{true, true, true, true, true};
    bool questionnaireVisited = false;
    /// The linked maker account; empty when there is none.
    QString mail;
    /// Blank while no card is registered.
    Card card;
    std::vector<int> friendIds;

    int miles = 0;
    int eventMiles = 0;
    std::vector<MileGain> mileHistory;
    /// How many of the licence materials that miles earn the player has.
    int materials = 0;
    qint64 checkedInAt = 0;
    int checkedInStore = 0;

    std::array<TicketStock, 6> tickets{};
    std::vector<TicketUse> ticketHistory;
    std::vector<Present> presents;
    std::vector<int> purchasedBgms;
    /// The three campaign missions that are cleared at the arcade.
    bool clearedArcadeMissions = false;
    bool couponReceived = false;

    int votes = 0;
    qint64 dailyVoteAt = 0;
    std::vector<VoteGrant> voteHistory;
    std::vector<Ballot> ballots;

    bool HasCard() const { return !card.accessCode.isEmpty(); }
    TicketStock& Tickets(TicketType type) { return tickets.at(static_cast<size_t>(type)); }

    STANDIN_STORED(Account, id, uniqueIds, name, birthday, icon, visibility, push, questionnaireVisited, mail, card,
                   friendIds, miles, eventMiles, mileHistory, materials, checkedInAt, checkedInStore, tickets,
                   ticketHistory, presents, purchasedBgms, clearedArcadeMissions, couponReceived, votes, dailyVoteAt,
                   voteHistory, ballots)
};

struct MakerAccount {
    QString mail;
    /// Empty: any password will do.
    QString passwordHash;
    QStringList accessCodes;

    STANDIN_STORED(MakerAccount, mail, passwordHash, accessCodes)
};

struct Session {
    QString id;
    int accountId = 0;
    /// What the next update command must carry.
    QString token;

    STANDIN_STORED(Session, id, accountId, token)
};

/// What the app hands to an account page: it links `accountId`, or restores to `uniqueId`.
struct PageToken {
    QString token;
    int accountId = 0;
    QString uniqueId;

    STANDIN_STORED(PageToken, token, accountId, uniqueId)
};

/// How far the running events have come. The statuses are the protocol's numbers.
struct Events {
    int tournamentStatus = 5;
    int voteStatus = 0;
    int lotteryId = 1;
    bool campaignRunning = true;
    bool mileEventRunning = true;

    STANDIN_STORED(Events, tournamentStatus, voteStatus, lotteryId, campaignRunning, mileEventRunning)
};

/// Everything that a command can change.
struct State {
    std::vector<Account> accounts;
    std::vector<MakerAccount> makerAccounts;
    std::vector<Card> unregisteredCards;
    std::vector<Session> sessions;
    QStringList nonces;
    std::vector<PageToken> pageTokens;
    Events events;
    int lastId = 1000;

    /// One series numbers everything.
    int NewId() { return ++lastId; }

    STANDIN_STORED(State, accounts, makerAccounts, unregisteredCards, sessions, nonces, pageTokens, events, lastId)
};

/// The first of `items` whose `member` equals `value`, or null.
template <typename Items, typename Member, typename Value>
auto* FindBy(Items& items, Member member, const Value& value) {
    const auto found = std::ranges::find(items, value, member);
    return found == items.end() ? nullptr : &*found;
}

template <typename Items, typename Value>
bool Contains(const Items& items, const Value& value) {
    return std::ranges::find(items, value) != items.end();
}

}  // namespace standin
