/*
 * Formats a car's course times and the date of its record, and adds up its best sections into a
 * theoretical best time.
 */
#include "model/records/CarDetailTimeAttackData.h"

#include "framework/util/VelmorUtil.h"
#include "model/RecordFormat.h"

namespace velmor {

QString CarDetailTimeAttackSectionData::GetTime() const {
    return VelmorUtil::FormatTimeAttackString(time);
}

QString CarDetailTimeAttackData::GetBestTime() const {
    return VelmorUtil::FormatTimeAttackString(best_time);
}

QString CarDetailTimeAttackData::GetRecordUpdateDate() const {
    return played_at == 0 ? "-" : RecordFormat::LocalTime(played_at).toString("yyyy / MM / dd HH:mm");
}

QString CarDetailTimeAttackData::GetLogicallyBestTime() const {
    // Sections of 30000, 31000 and 29500 ms give 90500. A sum of 0 covers both an empty list and
    // sections without times.
    qint64 sum = 0;
    for (const auto& section : best_section_times) sum += section.time;
    return sum == 0 ? "-" : VelmorUtil::FormatTimeAttackString(sum);
}

}  // namespace velmor
