/*
 * Builds the detailed description of one car. Little of it is stored: most figures are worked out
 * from the number of plays, and the rest is rolled with dice seeded by fixed numbers such as the
 * car's id. DescribeCarDetail merges the sections, whose member names do not overlap. Times and
 * the store come from the sender's card, so the car is expected to be in the sender's garage.
 */
#include "standin/art/Catalogue.h"
#include "standin/world/Cars.h"
#include "standin/world/Dice.h"
#include "standin/world/Rankings.h"
#include "standin/world/Stores.h"
#include "standin/world/Tables.h"

namespace standin {
namespace {

/// A car with fewer plays has fought no battle yet.
constexpr int playsBeforeBattles = 10;

/// The further down the garage a car stands, the longer ago it was played.
qint64 LastPlayedAt(const Call& call, const Car& car) {
    const Card& card = call.Me().card;
    // For a car that is not in the garage, find returns the end, so the position is the number of
    // cars.
    const auto position = std::ranges::find(card.cars, car.id, &Car::id) - card.cars.begin();
    // The first car has the card's own time, and the third lies 62 hours before it.
    return call.Time(card.lastPlayedAt) - position * 31 * hour;
}

// The counters follow from the plays: 130 plays give an odometer of 1820 and a
// basic_hp600_car_count of 2. The plate number is 0 when the id is divisible by three.
Json Basics(const Call& call, const Car& car) {
    return {{"id", car.id},
            {"basic_img_url", call.PictureUrl(car.picture)},
            {"basic_visual_model_id", car.visualModel},
            {"basic_default_color", car.color},
            {"basic_name", car.name},
            {"basic_level", car.level},
            {"basic_tune_power", car.tunePower},
            {"basic_tune_handling", car.tuneHandling},
            {"basic_title", call.Say(car.title)},
            {"basic_odometer", car.plays * 14},
            {"basic_play_count", car.plays},
            {"basic_hp600_car_count", car.plays / 60},
            {"basic_region_id", car.prefecture},
            {"basic_last_played_at_time", LastPlayedAt(call, car)},
            {"basic_last_played_at_store_name", call.Say(StoreNumbered(call.Me().card.store).name)},
            {"basic_plate_number", car.id % 3 == 0 ? 0 : Dice(car.id, 1).Between(1, 9999)}};
}

// Five plays make one clear. With 620 plays there are 124 clears: one full story and 24 episodes
// of the next, hence chapter 24 / 5 = 4. In the block, 124 % 20 = 4 episodes are cleared, which
// sets the lowest four bits, 15.
Json Story(const Car& car) {
    constexpr int episodesInChapter = 5;
    constexpr int episodesInBlock = 20;
    constexpr int episodesInStory = 100;
    const int clears = car.plays / 5;
    return {{"story_chapter", clears % episodesInStory / episodesInChapter},
            {"story_clear_bit", (1 << clears % episodesInBlock) - 1},
            {"story_clear_num", clears},
            {"story_consecutive_wins", car.winStreak},
            {"story_consecutive_wins_max", std::max(car.winStreak, clears / 2)},
            {"story_clear_div_count", clears / episodesInStory}};
}

// Splits the battles by medal. 60 plays give 20 battles: 6 triples, 5 doubles, 4 singles and 5
// plain ones, with 18 + 10 + 4 = 32 stars. The three shares add up to three quarters and are
// rounded down, so the plain medals cannot become negative.
Json Burst(const Car& car) {
    const int battles = car.plays < playsBeforeBattles ? 0 : car.plays / 3;
    const int triples = battles * 3 / 10;
    const int doubles = battles / 4;
    const int singles = battles / 5;
    return {{"burst_count", battles},
            {"play_count", battles},
            {"burst_star_count", 3 * triples + 2 * doubles + singles},
            {"burst_triple_star_medals", triples},
            {"burst_double_star_medals", doubles},
            {"burst_single_star_medals", singles},
            {"burst_plain_medals", battles - triples - doubles - singles},
            {"burst_star_medals", std::min(battles / 60, 9)},
            {"burst_aura_motif", battles < 50 ? 0 : Dice(car.id, 2).Pick(Tables::Shipped().auraMotifs).id}};
}

Json RecentBattle(const Call& call, const Car& car, int battlesAgo) {
    // Seeds from 10 up keep these rolls apart from the car's other dice, which use 1 to 5.
    Dice dice(car.id, 10 + battlesAgo);
    // Gives 3, 2 and 1 opponents for the latest battle and the two before it. Avatar asks for no
    // more than three battles, so at least one opponent is left.
    const int opponents = 3 - battlesAgo;
    const int place = dice.Between(1, opponents + 1);

    Json cars = Json::array();
    for (int i = 1; i <= opponents; ++i) {
        const Car rival = Rival(dice.Between(1, 3000));
        const int millimetres = dice.Between(400, 130'000);
        cars.push_back({{"name", rival.name},
                        {"region_id", rival.prefecture},
                        {"visual_model_id", rival.visualModel},
                        {"default_color", rival.color},
                        {"difference", i < place ? -millimetres : millimetres},
                        {"tune_power", rival.tunePower},
                        {"tune_handling", rival.tuneHandling}});
    }
    return {{"name", dice.Pick(Tables::Shipped().areas).id},
            {"rank", place},
            {"time", LastPlayedAt(call, car) - battlesAgo * 9 * minute},
            {"store_name", call.Say(StoreNumbered(call.Me().card.store).name)},
            {"cars", cars}};
}

// The dice are passed by value and rolled in the order written, so moving or adding a roll changes
// the results after it. Times count back from the start of the world, not from now, and so stay
// put between requests.
Json Returns(const Call& call, int count, Dice dice) {
    Json cars = Json::array();
    for (int i = 0; i < count; ++i) {
        const Car rival = Rival(dice.Between(1, 3000));
        cars.push_back(DescribeCar(call, rival) |
                       Json{{"car_id", rival.id},
                            {"last_played_at_time", call.startedAt - dice.Between(20, 9000) * minute},
                            {"basic_region_id", rival.prefecture},
                            {"number_of_returns", dice.Between(1, 12)}});
        cars.back().erase("title");
    }
    return cars;
}

Json Avatar(const Call& call, const Car& car) {
    constexpr int stampsOnSheet = 25;
    // At 300 plays there are 120 battles and 30 stamps: one full sheet and 5 stamps on the next. A
    // sheet that has just been filled leaves an empty one.
    const int battles = car.plays < playsBeforeBattles ? 0 : car.plays * 2 / 5;
    const int stamps = battles / 4;

    Dice dice(car.id, 3);
    Json sheet = Json::array();
    for (int i = 0; i < stamps % stampsOnSheet; ++i) sheet.push_back(dice.Between(0, art::stampCount - 1));
    Json recent = Json::array();
    for (int i = 0; i < std::min(battles, 3); ++i) recent.push_back(RecentBattle(call, car, i));

    // The total of wins is the sum of avatar_score, avatar_expedition_score and avatar_win_count:
    // 60 + 12 + 15 = 87 for 120 battles.
    return {{"avatar_count", battles},
            {"avatar_score", battles / 2},
            {"avatar_trophy", battles * 3 / 2},
            {"avatar_expedition_score", battles / 10},
            {"avatar_win_count", battles / 8},
            {"avatar_total_win_count", battles / 2 + battles / 10 + battles / 8},
            {"avatar_region_win_count", battles / 20},
            {"avatar_stamp_sheet_count", stamps / stampsOnSheet},
            {"avatar_stamp_id", car.id % art::stampCount},
            {"avatar_stamp_sheet_stamp_ids", sheet},
            {"avatar_dress_up_level", std::min(battles / 12, 63)},
            {"avatar_most_recent", recent},
            {"avatar_returns_possible", Returns(call, std::min(battles / 20, 4), Dice(car.id, 4))},
            {"avatar_returns_desc", Returns(call, std::min(battles / 10, 7), Dice(car.id, 5))}};
}

/// Cuts a time into four sections that add up to it, then takes up to `gain` milliseconds off each.
Json Sections(int total, int course, int gain) {
    // The cuts depend on the course and the total alone, so two calls that differ only in `gain`
    // cut at the same points. TimeAttacks relies on this: no best section is slower than the same
    // section of the record.
    Dice cuts(course, 6);
    Dice gains(total, 7);
    Json sections = Json::array();
    for (int left = 4; left > 0; --left) {
        // Each section takes an equal share of what is left, give or take six seconds, and the
        // last takes the remainder. From 160000 a first cut of +2000 takes 42000 and leaves 118000
        // for three.
        const int time = left == 1 ? total : total / left + cuts.Between(-6000, 6000);
        total -= time;
        sections.push_back({{"time", time - gains.Between(0, gain)}});
    }
    return sections;
}

Json TimeAttacks(const Call& call, const Car& car) {
    Json records = Json::array();
    for (const auto& course : Tables::Shipped().courses) {
        const auto record = TimeAttackRecordOf(call, car, course.id);
        // Courses without a record are left out, so the list may be empty.
        if (!record) continue;
        records.push_back({{"couse_id", course.id},
                           {"played_at", record->date},
                           {"best_time", record->time},
                           {"detail_rank", record->place},
                           {"detail_rank_by_model", record->placeInModel},
                           {"detail_section_times", Sections(record->time, course.id, 0)},
                           {"best_section_times", Sections(record->time, course.id, 400)},
                           {"visual_model_id", car.visualModel},
                           {"default_color", car.color},
                           {"tune_power", car.tunePower},
                           {"tune_handling", car.tuneHandling}});
    }
    return {{"time_attacks", records}};
}

}  // namespace

Json DescribeCarDetail(const Call& call, const Car& car) {
    return Basics(call, car) | Story(car) | Burst(car) | Avatar(call, car) | TimeAttacks(call, car);
}

}  // namespace standin
