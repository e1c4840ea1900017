/*
 * Describes one store tournament as a stored row: a start and close for each of four rounds, plus
 * a status that says how far it has come. The status, not the dates, decides which round is
 * reached or finished; the dates serve only for display. Static helpers give the texts that need
 * no particular tournament.
 */
#pragma once

#include "model/RecordFormat.h"
#include "model/records/ScheduleModel.h"
#include "model/types/TamvaleRound.h"

namespace velmor {

// The order is part of the logic: `LatestRound` and `IsFinishedRound` compare these values with
// less-than and greater-than. A new status must go where it falls in time.
enum class TamvaleProgressStatus {
    Announcement,
    FirstPeriodInSession,
    FirstPeriodAggregating,
    SecondPeriodInSession,
    SecondPeriodAggregating,
    RegionFinalInSession,
    RegionFinalAggregating,
    RegionFinalResultConfirmed,
    TamvaleInSession,
    TamvaleAggregating,
    TamvaleResultConfirmed
};

/// The dates and the progress of one store tournament.
struct TTamvaleSchedule : ScheduleModel<TTamvaleSchedule> {
    QString name;
    quint32 announcement_start_at = 0;
    // From here on, each round has a start and a close; a further round needs its own pair and a
    // case in the lookup behind the time strings.
    quint32 qualifying_first_period_start_at = 0;
    quint32 qualifying_first_period_close_at = 0;
    quint32 qualifying_second_period_start_at = 0;
    quint32 qualifying_second_period_close_at = 0;
    quint32 region_final_start_at = 0;
    quint32 region_final_close_at = 0;
    quint32 tamvale_start_at = 0;
    quint32 tamvale_close_at = 0;
    int area_id = 0;
    TamvaleProgressStatus status = TamvaleProgressStatus::Announcement;
    quint32 calculated_at = 0;

    VELMOR_FIELDS(id, name, announcement_start_at, qualifying_first_period_start_at, qualifying_first_period_close_at,
                  qualifying_second_period_start_at, qualifying_second_period_close_at, region_final_start_at,
                  region_final_close_at, tamvale_start_at, tamvale_close_at, area_id, status, calculated_at)

    static std::optional<TTamvaleSchedule> FindByScheduleId(quint64 id) { return FindById(id); }

    // True for the two rounds before the region final.
    static bool IsQualifying(TamvaleRound round) {
        return round == TamvaleRound::FirstRound || round == TamvaleRound::SecondRound;
    }
    static QString RoundName(TamvaleRound round);
    static QString StatusString(TamvaleProgressStatus status);
    static QString TimeFormatString() { return RecordFormat::SchedulePattern(); }

    /// The round that the tournament has reached.
    TamvaleRound LatestRound() const;
    bool IsFinishedRound(TamvaleRound round) const;

    // Puts the tournament's name before the round's when there is one.
    QString EventName(TamvaleRound round) const;
    QString StartTimeString(TamvaleRound round) const;
    QString EndTimeString(TamvaleRound round) const;
    QString CalculatedAt() const { return RecordFormat::CalculatedAt(calculated_at); }

    /// Stores and gives a sample tournament, for work on the screens without a server.
    static TTamvaleSchedule GetStubData();
};

}  // namespace velmor
