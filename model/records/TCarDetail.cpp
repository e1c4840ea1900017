#include "model/records/TCarDetail.h"

#include <limits>

#include "model/master/MCarModel.h"
#include "model/master/MCourseTimeAttack.h"

namespace velmor {

int TCarDetail::Cap(qint64 value, int cap) {
    return static_cast<int>(std::clamp<qint64>(value, std::numeric_limits<int>::min(), cap));
}

int TCarDetail::PlateNumber() const {
    if (basic_plate_number > 0) return basic_plate_number;
    return MCarModel::GetDefaultPlateNumber(basic_visual_model_id, basic_default_color);
}

int TCarDetail::RemainingPlayToCustomColor() const {
    constexpr int PlaysPerColor = 100;
    if (!MCarModel::GetCustomBodyColorPublishFlag(basic_visual_model_id, basic_default_color)) return -1;
    return PlaysPerColor - basic_play_count % PlaysPerColor;
}

std::array<bool, 4> TCarDetail::ChapterClearFlag() const {
    constexpr int EpisodesPerChapter = 5;
    constexpr int AllEpisodes = (1 << EpisodesPerChapter) - 1;
    std::array<bool, 4> cleared{};
    for (size_t chapter = 0; chapter < cleared.size(); ++chapter)
        cleared[chapter] = ((story_clear_bit >> (chapter * EpisodesPerChapter)) & AllEpisodes) == AllEpisodes;
    return cleared;
}

std::vector<CarDetailTimeAttackData> TCarDetail::TimeAttacks() const {
    std::vector<CarDetailTimeAttackData> records;
    for (const MCourseTimeAttack& course : MCourseTimeAttack::GetAll()) {
        const auto record = std::ranges::find(time_attacks, course.courseId, &CarDetailTimeAttackData::couse_id);
        if (record != time_attacks.end()) records.push_back(*record);
    }
    return records;
}

}  // namespace velmor
