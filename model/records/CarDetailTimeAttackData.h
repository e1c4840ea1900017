#pragma once

#include "platform/codec/Json.h"

namespace velmor {

/// The time over one section of a course, in milliseconds.
struct CarDetailTimeAttackSectionData {
    int time = 0;

    VELMOR_FIELDS(time)

    QString GetTime() const;
};

/// A car's record on one course.
struct CarDetailTimeAttackData {
    int couse_id = 0;
    quint32 played_at = 0;
    int best_time = 0;
    int detail_rank = 0;
    int detail_rank_by_model = 0;
    OptionalList<CarDetailTimeAttackSectionData> detail_section_times;
    OptionalList<CarDetailTimeAttackSectionData> best_section_times;
    int visual_model_id = 0;
    int default_color = 0;
    int tune_power = 0;
    int tune_handling = 0;

    VELMOR_FIELDS(couse_id, played_at, best_time, detail_rank, detail_rank_by_model, detail_section_times,
                  best_section_times, visual_model_id, default_color, tune_power, tune_handling)

    /// Empty without a time.
    QString GetBestTime() const;
    /// "-" without a record.
    QString GetRecordUpdateDate() const;
    /// The best sections added up; "-" without any.
    QString GetLogicallyBestTime() const;
};

}  // namespace velmor
