/*
 * Makes up the rankings and event schedules, and sets the sender's own cars among the rivals.
 * Nothing here is stored per ranking: a seed taken from the course, event or store decides which
 * rival holds a place and which time or score goes with it, so the same request meets the same
 * field again. Field builds the places, the Ranks functions filter and describe them, and
 * GetRankList chooses between these by type. TimeAttackRecordOf works out a single car's record
 * from the same seeds, so it agrees with the list.
 */
#include "standin/world/Rankings.h"

#include "standin/world/Cars.h"
#include "standin/world/Command.h"
#include "standin/world/Dice.h"
#include "standin/world/Stores.h"
#include "standin/world/Tables.h"

namespace standin {
namespace {

// Must stay below the number of rivals, or RivalAt would come round and show a rival twice.
constexpr int rankingSize = 1000;
constexpr int storeRankingSize = 20;
// The distance between the same day of two events with neighbouring ids, used by EventDay.
constexpr int daysBetweenEvents = 70;

// The positions are the numbers sent in "type", so the order must not change.
enum class RankingType { TimeAttack, OverseasStores, OverseasInStore, GhostCompetition };

/// The rivals that rankings are filled from. Their number is prime, so that any stride visits each once.
const std::vector<Car>& Rivals() {
    // Made on first use and kept, so the references that RivalAt gives out stay good.
    static const std::vector<Car> rivals = [] {
        constexpr int Count = 1499;
        std::vector<Car> cars;
        cars.reserve(Count);
        for (int number = 0; number < Count; ++number) cars.push_back(Rival(number));
        return cars;
    }();
    return rivals;
}

const Car& RivalAt(int seed, int place) {
    const int count = static_cast<int>(Rivals().size());
    // Seeded anew on each call, so first and stride are the same for each place of a ranking. With
    // first 1000 and stride 700, place 1 is rival 1700 % 1499 = 201 and place 2 is rival 2400 %
    // 1499 = 901.
    Dice dice(seed);
    const int first = dice.Between(0, count - 1);
    return Rivals()[(first + place * dice.Between(1, count - 1)) % count];
}

qint64 DateAt(const Call& call, int seed, int place) {
    // From one minute to three days before midnight. The place is the second seed, so each row has
    // its own date, and the same one each time.
    return call.Midnight() - Dice(seed, place).Between(1, 3 * 24 * 60) * minute;
}

/// All cars of a player move together from one ranking to the next, so that no two share a place.
int PlaceOf(const Car& car, int seed) {
    // The shift is 0 to 11. For seed 7 it is 35 % 12 = 11, so a car with standing 3 comes 14th.
    // Two cars keep apart as long as their standings differ.
    return car.standing + seed * 5 % 12;
}

/// The more a car has been played, the more courses it has a record on.
bool HasDriven(const Car& car, int course) {
    // A standing of 0 keeps a car out of the rankings. With 400 plays, a car has records on
    // courses 1 to 9, since 10 * 40 is not below 400.
    return car.standing > 0 && course * 40 < car.plays;
}

int TimeAt(int course, int place) {
    // The best time is drawn with -1 as second seed, which no place uses. From there each place is
    // slower than the one before: with a best of 200,000, place 11 lies between 200,230 and
    // 200,252.
    return ValueAt(course, place, Dice(course, -1).Between(150'000, 260'000), 23);
}

std::vector<Entrant> MyEntrants(const Call& call, int seed, std::optional<int> course = {}) {
    std::vector<Entrant> mine;
    for (const Car& car : call.Me().card.cars) {
        // Without a course the test is made for 0, which passes for a car that has a standing and
        // at least one play.
        if (HasDriven(car, course.value_or(0))) mine.push_back({PlaceOf(car, seed), car, true});
    }
    return mine;
}

/// Applies "is_my_car", then the window of "rank_offset" and "rank_limit".
std::vector<Entrant> Window(const Call& call, std::vector<Entrant> field) {
    // Filtering comes before the window, so the offset counts the sender's own cars. Each entrant
    // keeps the place it has in the full field.
    if (call.Flag("is_my_car")) std::erase_if(field, [](const Entrant& entrant) { return !entrant.isMine; });
    // The offset starts at 1. Working in 64 bits keeps this subtraction and the sum of skipped and
    // limit from overflowing.
    const qint64 skipped = call.Integer("rank_offset") - qint64{1};
    const qint64 limit = call.Integer("rank_limit");
    if (skipped < 0 || limit < 1) throw Violation("rank window out of range");
    const qint64 size = std::ssize(field);
    // Both ends are held to the size. In a field of 1000, offset 991 with limit 50 gives the last
    // ten rows, and an offset past the end gives none.
    return {field.begin() + std::min(skipped, size), field.begin() + std::min(skipped + limit, size)};
}

Json DescribeStore(const Call& call, int number) {
    const Store store = StoreNumbered(number);
    return {{"store_id", store.id}, {"store_name", call.Say(store.name)}};
}

Json DescribeRow(const Call& call, int seed, const Entrant& entrant) {
    // A rival's store follows from its id, so it is the same in each ranking. Adding 1 gives
    // numbers from 1 to storeCount.
    const int store = entrant.isMine ? call.Me().card.store : entrant.car.id % storeCount + 1;
    // The zeros keep these members in each row. The ranking joins the one it has a value for on
    // the right afterwards.
    return DescribeEntrant(call, seed, entrant) | DescribeStore(call, store) |
           Json{{"time", 0}, {"result", 0}, {"score", 0}};
}

Json TimeAttackRanks(const Call& call) {
    const int course = call.Integer("course_id");
    // An unknown course gives an empty list, not a refusal.
    if (!FindBy(Tables::Shipped().courses, &Tables::Row::id, course)) return Json::array();

    // A filter that was not sent rejects nothing.
    const auto rejects = [&](const char* filter, int value) {
        return call.Has(filter) && call.Integer(filter) != value;
    };
    auto field = Field(course, rankingSize, MyEntrants(call, course, course));
    // Entrants are taken out after the places are given, so a filtered list shows ranks on the
    // whole course and can have gaps. A car whose model is not in the table drops out even without
    // filters.
    std::erase_if(field, [&](const Entrant& entrant) {
        const auto* model = FindBy(Tables::Shipped().models, &Tables::Model::visualModel, entrant.car.visualModel);
        return !model || rejects("registered_area", entrant.car.prefecture) || rejects("maker_id", model->maker) ||
               rejects("model_id", model->model);
    });
    return ListOf(Window(call, std::move(field)), [&](const Entrant& entrant) {
        return DescribeRow(call, course, entrant) | Json{{"time", TimeAt(course, entrant.place)}};
    });
}

Json GhostCompetitionRanks(const Call& call) {
    // The 100 here and the 200 in OverseasStoreRanks give a cup and a tour of the same number
    // different seeds.
    const int seed = 100 + RequestedEvent(call);
    return ListOf(Window(call, Field(seed, rankingSize, MyEntrants(call, seed))), [&](const Entrant& entrant) {
        // The step is negative, so results fall with the place: 420,000 to 420,389 for the first
        // and 419,610 to 419,999 for the second.
        return DescribeRow(call, seed, entrant) | Json{{"result", ValueAt(seed, entrant.place, 420'000, -390)}};
    });
}

Json OverseasStoreRanks(const Call& call) {
    const int seed = 200 + RequestedEvent(call);
    const bool onlyMine = call.Flag("is_my_car");

    Json ranks = Json::array();
    // Place 1 of event 3 would start from 1 - 5 - 3 = -7. Adding storeCount first keeps it from
    // going below zero, as % in C++ keeps the sign.
    for (int place = 1; place <= storeCount; ++place) {
        // An odd stride visits every store once. The first store comes sixth to eighth.
        const Store store = StoreNumbered((place - 5 - RequestedEvent(call) + storeCount) * 27 % storeCount + 1);
        const bool isMine = store.number == call.Me().card.store;
        // Passing over a store does not change the count of places, so the sender's store keeps
        // its true rank.
        if (onlyMine && !isMine) continue;
        const auto* prefecture = FindBy(Tables::Shipped().prefectures, &Tables::Prefecture::id, store.prefecture);
        ranks.push_back(Json{{"id", store.number},
                             {"rank", place},
                             {"name", prefecture->name},
                             {"registered_area", store.prefecture},
                             {"is_my_car", isMine},
                             {"score", ValueAt(seed, place, 9800, -120)}} |
                        DescribeStore(call, store.number));
    }
    return ranks;
}

Json OverseasInStoreRanks(const Call& call) {
    const int store = RequestedStore(call).number;
    // Event 2 and store 45 give 2045. Pairs stay distinct as long as store numbers are below 1000.
    const int seed = 1000 * RequestedEvent(call) + store;
    // The sender's cars appear only in the store where they last played. They take places 2, 5 and
    // 8, which fit into the twenty.
    auto field =
        Field(seed, storeRankingSize, store == call.Me().card.store ? MyCarsInStore(call, 2) : std::vector<Entrant>{});
    if (call.Flag("is_my_car")) std::erase_if(field, [](const Entrant& entrant) { return !entrant.isMine; });
    return ListOf(field, [&](const Entrant& entrant) {
        // DescribeRow names a store by the rival's id, so the store that was asked for is joined
        // after it.
        return DescribeRow(call, seed, entrant) | DescribeStore(call, store) |
               Json{{"score", ValueAt(seed, entrant.place, 210, -9)}};
    });
}

Json GetRankList(Call& call) {
    // The cast takes any number. One that is not in the enum matches no case and ends in the
    // Violation below.
    const auto type = static_cast<RankingType>(call.Integer("type"));
    // Tested before the type, so a request without course and event gets an empty list whatever
    // its type.
    const bool namesNoRanking = !call.Has("course_id") && !call.Has("competition_id");
    if (namesNoRanking) return {{"ranks", Json::array()}};

    switch (type) {
        case RankingType::TimeAttack: return {{"ranks", TimeAttackRanks(call)}};
        case RankingType::OverseasStores: return {{"ranks", OverseasStoreRanks(call)}};
        case RankingType::OverseasInStore: return {{"ranks", OverseasInStoreRanks(call)}};
        case RankingType::GhostCompetition: return {{"ranks", GhostCompetitionRanks(call)}};
    }
    throw Violation("unknown ranking type");
}

// RequestedEvent accepts these ids and no others, and the schedules list them in this order.
constexpr std::array eventIds{1, 2, runningEventId};

QString GhostCompetitionName(const Call& call, int id) {
    return call.Say({"第%1回 ゴースト杯", "Ghost Cup %1"}).arg(id);
}
QString OverseasName(const Call& call, int id) {
    return call.Say({"第%1回 海外遠征戦", "Overseas Tour %1"}).arg(id);
}

Json GetGhostCompetitionSchedule(Call& call) {
    constexpr int mainPeriod = 3;
    constexpr int resultReleased = 5;
    // These days are repeated in GetMstRankings and have to be changed there as well. Taking a
    // minute from a midnight ends a period at 23:59 on the day before.
    return {{"ghost_competitions", ListOf(eventIds, [&](int id) {
                 return Json{{"id", id},
                             {"name", GhostCompetitionName(call, id)},
                             {"qualifying_period_start_at", EventDay(call, id, -14)},
                             {"qualifying_period_close_at", EventDay(call, id, -6) - minute},
                             {"competition_start_at", EventDay(call, id, -4)},
                             {"competition_close_at", EventDay(call, id, 6) - minute},
                             {"status", id == runningEventId ? mainPeriod : resultReleased},
                             {"closed", id != runningEventId}};
             })}};
}

Json GetVsOverseaAvatarSchedule(Call& call) {
    return {{"competitions", ListOf(eventIds, [&](int id) {
                 // Also the upper limit of "calculated_at": a running tour shows the last full
                 // hour, so 15:42 gives 15:00, and a finished one shows its closing time.
                 const qint64 closesAt = EventDay(call, id, 12) - minute;
                 return Json{{"id", id},
                             {"name", OverseasName(call, id)},
                             {"start_at", EventDay(call, id, -9)},
                             {"close_at", closesAt},
                             {"status", id == runningEventId ? 0 : 1},
                             {"calculated_at", std::min(closesAt, call.now / hour * hour)}};
             })}};
}

Json GetMstRankings(Call& call) {
    const auto course = [](const Tables::Row& row) {
        return Json{{"course_id", row.id}, {"name", row.name}, {"icon_url", ""}};
    };
    const auto tour = [&](int id) { return Json{{"event_id", id}, {"name", OverseasName(call, id)}}; };
    const auto cup = [&](int id) {
        return Json{{"event_id", id},
                    {"name", GhostCompetitionName(call, id)},
                    {"primary_start_time", EventDay(call, id, -14)},
                    {"primary_end_time", EventDay(call, id, -6) - minute},
                    {"main_start_time", EventDay(call, id, -4)},
                    {"main_end_time", EventDay(call, id, 6) - minute},
                    {"participants_number", rankingSize}};
    };
    return {{"id", 1},
            {"time_attack", ListOf(Tables::Shipped().courses, course)},
            {"monthly_change", ListOf(eventIds, tour)},
            {"first_place", ListOf(eventIds, cup)}};
}

}  // namespace

// Places run from 1 to size in order. An own car takes the row of the rival at its place and moves
// nobody else, and one placed beyond size does not appear.
std::vector<Entrant> Field(int seed, int size, const std::vector<Entrant>& mine) {
    std::vector<Entrant> field;
    field.reserve(size);
    for (int place = 1; place <= size; ++place) {
        const Entrant* own = FindBy(mine, &Entrant::place, place);
        field.push_back(own ? *own : Entrant{place, RivalAt(seed, place)});
    }
    return field;
}

std::vector<Entrant> MyCarsInStore(const Call& call, int firstPlace) {
    constexpr int entered = 3;
    // Seed 0 gives no shift, so the places are the plain standings. They serve only to sort the
    // cars before the best three are kept.
    std::vector<Entrant> mine = MyEntrants(call, 0);
    std::ranges::sort(mine, {}, &Entrant::place);
    if (mine.size() > entered) mine.resize(entered);
    // std::exchange gives the old place and stores the next, three further on. Starting from 2,
    // the cars get 2, 5 and 8.
    for (int place = firstPlace; Entrant & entrant : mine) entrant.place = std::exchange(place, place + 3);
    return mine;
}

int ValueAt(int seed, int place, int best, int step) {
    // The jitter is smaller than the step, so neighbouring places never tie or swap. With best 210
    // and step -9, place 3 gets 192 to 200 and place 4 gets 183 to 191. The step must not be 0, as
    // the dice would then have no number to choose from.
    const int jitter = Dice(seed, place).Between(0, std::abs(step) - 1);
    return best + (place - 1) * step + jitter;
}

Json DescribeEntrant(const Call& call, int seed, const Entrant& entrant) {
    return Json{{"id", entrant.car.id},       {"rank", entrant.place},
                {"name", entrant.car.name},   {"registered_area", entrant.car.prefecture},
                {"car_id", entrant.car.id},   {"date", DateAt(call, seed, entrant.place)},
                {"is_my_car", entrant.isMine}} |
           DescribeLooks(call, entrant.car);
}

int RequestedEvent(const Call& call) {
    // Callers build seeds and dates from this number, so it has to be one of the known events.
    if (Contains(eventIds, call.Integer("competition_id"))) return call.Integer("competition_id");
    throw Refusal{Error::NotFound, {"イベントが見つかりません。", "The event was not found."}};
}

qint64 EventDay(const Call& call, int eventId, int days) {
    // Earlier events lie 70 days back for each id. For the event two before the running one, day
    // -4 becomes -4 - 140 = -144.
    return call.Midnight(days - (runningEventId - eventId) * daysBetweenEvents);
}

std::optional<TimeAttackRecord> TimeAttackRecordOf(const Call& call, const Car& car, int course) {
    // This also rules out a standing of 0, so the place below is at least 1.
    if (!HasDriven(car, course)) return std::nullopt;

    const int place = PlaceOf(car, course);
    const auto mine = MyEntrants(call, course, course);
    // Counts the car itself, then adds one for each car ahead of the same model. In place 14, with
    // two such cars among the thirteen ahead, it is third of its model.
    int placeInModel = 1;
    for (int ahead = 1; ahead < place; ++ahead) {
        const Entrant* own = FindBy(mine, &Entrant::place, ahead);
        // Own cars stand in for rivals here just as in Field, or this rank would not match the
        // list.
        if ((own ? own->car : RivalAt(course, ahead)).visualModel == car.visualModel) ++placeInModel;
    }
    return TimeAttackRecord{place, placeInModel, TimeAt(course, place), DateAt(call, course, place)};
}

Commands RankingCommands() {
    // One list serves the four types of ranking, so apart from "type" each filter is optional.
    // "store_id" is a text, while those added below are integers.
    std::vector filters{Integer("type"), Optional(Flag("is_my_car")), Optional(Text("store_id"))};
    for (const char* name :
         {"course_id", "registered_area", "maker_id", "model_id", "competition_id", "rank_offset", "rank_limit"})
        filters.push_back(Optional(Integer(name)));

    return {
        {"GetMstRankings", Kind::Master, {}, GetMstRankings},
        {"GetRankList", Kind::Session, filters, GetRankList},
        {"GetGhostCompetitionSchedule", Kind::Session, {}, GetGhostCompetitionSchedule},
        {"GetVsOverseaAvatarSchedule", Kind::Session, {}, GetVsOverseaAvatarSchedule},
    };
}

}  // namespace standin
