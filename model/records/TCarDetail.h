/*
 * Keeps a car's details as one row with groups of raw fields for the basics, story, burst, avatar
 * battles and time attacks. Screens should read the counters through the capped getters, which
 * leave the stored values untouched. Sums are formed in 64 bits before they are capped, so that
 * large server values cannot overflow on the way.
 */
#pragma once

#include <array>

#include "model/records/CarDetailRecentData.h"
#include "model/records/CarDetailReturnData.h"
#include "model/records/CarDetailTimeAttackData.h"
#include "model/store/DatabaseModel.h"

namespace velmor {

/// Everything that the server tells about one car; `id` is the car's.
struct TCarDetail : DatabaseModel<TCarDetail> {
    // Empty when the car has no garage image; `HasGarageImage` tests this. `TAlbum` compares it
    // with a picture's address to find the selected one.
    QString basic_img_url;
    int basic_visual_model_id = 0;
    int basic_default_color = 0;
    QString basic_name;
    int basic_level = 0;
    int basic_tune_power = 0;
    int basic_tune_handling = 0;
    QString basic_title;
    int basic_odometer = 0;
    // Drives the countdown to the next custom colour. `PlayCount` reads `play_count` instead.
    int basic_play_count = 0;
    int basic_hp600_car_count = 0;
    int basic_region_id = 0;
    quint32 basic_last_played_at_time = 0;
    QString basic_last_played_at_store_name;
    // 0 or less means none was chosen; `PlateNumber` then takes the model's default.
    int basic_plate_number = 0;

    int story_chapter = 0;
    // One bit for each episode, five to a chapter, starting from the lowest bit.
    // `ChapterClearFlag` reads the lowest 20.
    int story_clear_bit = 0;
    int story_clear_num = 0;
    int story_consecutive_wins = 0;
    int story_consecutive_wins_max = 0;
    int story_clear_div_count = 0;

    int burst_count = 0;
    int play_count = 0;
    int burst_star_count = 0;
    int burst_triple_star_medals = 0;
    int burst_double_star_medals = 0;
    int burst_single_star_medals = 0;
    int burst_plain_medals = 0;
    int burst_star_medals = 0;
    int burst_aura_motif = 0;

    int avatar_count = 0;
    // Shown only as part of a sum with `avatar_expedition_score`; see `TotalScore`.
    int avatar_score = 0;
    int avatar_trophy = 0;
    int avatar_expedition_score = 0;
    int avatar_win_count = 0;
    int avatar_total_win_count = 0;
    int avatar_region_win_count = 0;
    int avatar_stamp_sheet_count = 0;
    int avatar_stamp_id = 0;
    OptionalList<int> avatar_stamp_sheet_stamp_ids;
    int avatar_dress_up_level = 0;
    // Recent battles, each with its own list of rivals.
    OptionalList<CarDetailRecentData> avatar_most_recent;
    OptionalList<CarDetailReturnData> avatar_returns_possible;
    OptionalList<CarDetailReturnData> avatar_returns_desc;

    // As received, possibly with courses that the master lacks. `TimeAttacks` filters them and
    // puts them in course order.
    OptionalList<CarDetailTimeAttackData> time_attacks;

    // Names the inherited `id` and every data member above; a new member has to be added here as
    // well to be handled like the rest.
    VELMOR_FIELDS(id, basic_img_url, basic_visual_model_id, basic_default_color, basic_name, basic_level,
                  basic_tune_power, basic_tune_handling, basic_title, basic_odometer, basic_play_count,
                  basic_hp600_car_count, basic_region_id, basic_last_played_at_time, basic_last_played_at_store_name,
                  basic_plate_number, story_chapter, story_clear_bit, story_clear_num, story_consecutive_wins,
                  story_consecutive_wins_max, story_clear_div_count, burst_count, play_count, burst_star_count,
                  burst_triple_star_medals, burst_double_star_medals, burst_single_star_medals, burst_plain_medals,
                  burst_star_medals, burst_aura_motif, avatar_count, avatar_score, avatar_trophy,
                  avatar_expedition_score, avatar_win_count, avatar_total_win_count, avatar_region_win_count,
                  avatar_stamp_sheet_count, avatar_stamp_id, avatar_stamp_sheet_stamp_ids, avatar_dress_up_level,
                  avatar_most_recent, avatar_returns_possible, avatar_returns_desc, time_attacks)

    bool HasGarageImage() const { return !basic_img_url.isEmpty(); }
    // Check `HasGarageImage` first, as the address may be empty.
    QString imageUrl() const { return RecordFormat::ImageUrl(basic_img_url, 726); }

    // The counters, capped to the digits that their displays have.
    int BasicOdometer() const { return Cap(basic_odometer, 9'999'999); }
    // A count of 1,200,000 shows as 999,999.
    int PlayCount() const { return Cap(play_count, 999'999); }
    int BurstStarCount() const { return Cap(burst_star_count, 999'999); }
    // The same counter as `BurstStarCount` with one digit less: 123,456 gives 99,999 here but is
    // unchanged there.
    int BurstStarImageCount() const { return Cap(burst_star_count, 99'999); }
    int BurstTripleStarMedals() const { return Cap(burst_triple_star_medals, 999'999); }
    int BurstDoubleStarMedals() const { return Cap(burst_double_star_medals, 999'999); }
    int BurstSingleStarMedals() const { return Cap(burst_single_star_medals, 999'999); }
    int BurstPlainMedals() const { return Cap(burst_plain_medals, 999'999); }
    int AvatarCount() const { return Cap(avatar_count, 999'999); }
    // Scores of 600,000 and 500,000 add up to 1,100,000 and so give 999,999. The cap applies to
    // the sum, not to its parts.
    int AvatarScore() const { return Cap(TotalScore(), 999'999); }
    // `TotalScore` is 64-bit, so adding the wins is too, and the cap comes last.
    int AvatarTotalWinCount() const { return Cap(TotalScore() + avatar_win_count, 999'999); }
    int AvatarTrophy() const { return Cap(avatar_trophy, 99'999); }
    int AvatarStampSheetCount() const { return Cap(avatar_stamp_sheet_count, 9'999); }
    // Widened before adding 1, so the largest `int` does not overflow. Once the count is 9,999,
    // the next one stays at 9,999 as well.
    int NextAvatarStampSheetCount() const { return Cap(qint64{avatar_stamp_sheet_count} + 1, 9'999); }
    int AvatarDressUpLevel() const { return Cap(avatar_dress_up_level, 99); }
    int StoryClearNum() const { return Cap(story_clear_num, 99'999); }
    // The current run and the longest run have the same cap, so they stay comparable on screen.
    int StoryConsecutiveWins() const { return Cap(story_consecutive_wins, 99'999); }
    int StoryConsecutiveWinsMax() const { return Cap(story_consecutive_wins_max, 99'999); }

    /// The chosen number, or else the model's own.
    int PlateNumber() const;
    /// Plays until the next custom colour; -1 for a model that has none.
    int RemainingPlayToCustomColor() const;
    /// For each chapter of the story, whether all of its episodes are cleared.
    std::array<bool, 4> ChapterClearFlag() const;
    /// One record for each known course that has one, in the order of the courses.
    std::vector<CarDetailTimeAttackData> TimeAttacks() const;

private:
    // Limits a value from above and makes it fit an `int`. It takes 64 bits so that callers can
    // pass sums that are not yet capped.
    static int Cap(qint64 value, int cap);
    // The one place where the two scores are added. Widening the first operand makes the whole
    // addition 64-bit; the result is uncapped, so pass it through `Cap` before display.
    qint64 TotalScore() const { return qint64{avatar_score} + avatar_expedition_score; }
};

}  // namespace velmor
