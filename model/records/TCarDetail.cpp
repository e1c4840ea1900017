/*
 * Derives what the car's detail screens show from the raw server values: capped counters, the
 * plate number, plays until a colour, cleared chapters and course records. The model and course
 * tables supply defaults, flags and the order of courses, so they must be loaded before those
 * methods are used. Nothing here changes the stored detail.
 */
#include "model/records/TCarDetail.h"

#include <algorithm>
#include <limits>

#include "model/master/MCarModel.h"
#include "model/master/MCourseTimeAttack.h"
#include "platform/core/Log.h"

namespace velmor {

int TCarDetail::Cap(qint64 value, int cap) {
    // The lower bound only keeps the cast within `int`; negative values pass through, so -5 with a
    // cap of 99 stays -5.
    return static_cast<int>(std::clamp<qint64>(value, std::numeric_limits<int>::min(), cap));
}

int TCarDetail::PlateNumber() const {
    // 0 or less means that no number was chosen.
    if (basic_plate_number > 0) return basic_plate_number;
    return MCarModel::GetDefaultPlateNumber(basic_visual_model_id, basic_default_color);
}

int TCarDetail::RemainingPlayToCustomColor() const {
    constexpr int PlaysPerColor = 100;
    if (!MCarModel::GetCustomBodyColorPublishFlag(basic_visual_model_id, basic_default_color)) return -1;
    // 250 plays leave 50. At 0 or 200 plays the result is 100, not 0, because a new round has
    // begun.
    return PlaysPerColor - basic_play_count % PlaysPerColor;
}

std::array<bool, 4> TCarDetail::ChapterClearFlag() const {
    constexpr int EpisodesPerChapter = 5;
    // A chapter counts as cleared only if all five characters are "1".
    const QString allCleared(EpisodesPerChapter, '1');
    // Least significant bit first, so that chapter k is characters 5k to 5k + 4.
    QString bits = QString::number(static_cast<quint32>(story_clear_bit), 2).rightJustified(20, '0');
    // For example, 31 is binary 11111, so after the reversal chapter 0 reads "11111" and the
    // others "00000". Bits above the twentieth are ignored, as the four blocks end there.
    std::reverse(bits.begin(), bits.end());
    std::array<QString, 4> blocks;
    for (size_t chapter = 0; chapter < blocks.size(); ++chapter)
        blocks[chapter] = bits.mid(static_cast<qsizetype>(chapter) * EpisodesPerChapter, EpisodesPerChapter);
    Log::Info("clear Bit: {0} → {1} {2} {3} {4}", story_clear_bit, blocks[0], blocks[1], blocks[2], blocks[3]);

    std::array<bool, 4> cleared{};
    for (size_t chapter = 0; chapter < cleared.size(); ++chapter) cleared[chapter] = blocks[chapter] == allCleared;
    Log::Info("{0},{1},{2},{3}", cleared[0], cleared[1], cleared[2], cleared[3]);
    return cleared;
}

std::vector<CarDetailTimeAttackData> TCarDetail::TimeAttacks() const {
    std::vector<CarDetailTimeAttackData> records;
    for (const MCourseTimeAttack& course : MCourseTimeAttack::GetAll()) {
        // If a course has several records, the first one counts. Records whose course is not in
        // the master are left out.
        const auto record = std::ranges::find(time_attacks, course.courseId, &CarDetailTimeAttackData::couse_id);
        if (record != time_attacks.end()) records.push_back(*record);
    }
    return records;
}

}  // namespace velmor
