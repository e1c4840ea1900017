/*
 * Stores the period and phase of an overseas avatar battle and formats its times for display. The
 * raw times stay unsigned numbers, and text is made afresh on each call.
 */
#pragma once

#include "model/RecordFormat.h"
#include "model/records/ScheduleModel.h"

namespace velmor {

enum class VsOverseaAvatarProgressStatus { InAction, MainResult };

/// The dates and the progress of one battle against avatars from overseas.
struct TVsOverseaAvatarSchedule : ScheduleModel<TVsOverseaAvatarSchedule> {
    QString name;
    quint32 start_at = 0;
    quint32 close_at = 0;
    // Comes from the row itself; nothing here derives it from `start_at` or `close_at`.
    VsOverseaAvatarProgressStatus status = VsOverseaAvatarProgressStatus::InAction;
    quint32 calculated_at = 0;

    VELMOR_FIELDS(id, name, start_at, close_at, status, calculated_at)

    QString StartTime() const { return RecordFormat::ScheduleTime(start_at); }
    QString EndTime() const { return RecordFormat::ScheduleTime(close_at); }
    QString CalculatedAt() const { return RecordFormat::CalculatedAt(calculated_at); }
};

}  // namespace velmor
