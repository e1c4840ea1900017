/*
 * Holds one ghost competition as a stored row and formats its two periods for display. The dates
 * stay plain numbers in the row and become text only when asked for, through the one formatter
 * that the four getters share.
 */
#pragma once

#include "model/RecordFormat.h"
#include "model/records/ScheduleModel.h"

namespace velmor {

// The values are stored with the row, so reordering them changes what existing numbers mean.
enum class GhostCompetitionProgressStatus {
    Announcement,
    Primary,
    PrimaryResult,
    Main,
    MainResult,
    MainResultReleased
};

/// The dates and the progress of one ghost competition.
struct TGhostCompetitionSchedule : ScheduleModel<TGhostCompetitionSchedule> {
    QString name;
    quint32 qualifying_period_start_at = 0;
    quint32 qualifying_period_close_at = 0;
    quint32 competition_start_at = 0;
    quint32 competition_close_at = 0;
    GhostCompetitionProgressStatus status = GhostCompetitionProgressStatus::Announcement;
    bool closed = false;

    VELMOR_FIELDS(id, name, qualifying_period_start_at, qualifying_period_close_at, competition_start_at,
                  competition_close_at, status, closed)

    QString PrimaryStartTime() const { return RecordFormat::ScheduleTime(qualifying_period_start_at); }
    // The Primary texts come from the qualifying period, the Main texts from the competition
    // period.
    QString PrimaryEndTime() const { return RecordFormat::ScheduleTime(qualifying_period_close_at); }
    QString MainStartTime() const { return RecordFormat::ScheduleTime(competition_start_at); }
    QString MainEndTime() const { return RecordFormat::ScheduleTime(competition_close_at); }
};

}  // namespace velmor
