/*
 * Turns the status and dates of a store tournament into what the screens show: round names,
 * progress texts, period times, and which rounds are reached or finished. Times go through one
 * lookup that picks the start and close of a round. The round logic compares status values by size
 * and therefore depends on the order in which `TamvaleProgressStatus` declares them.
 */
#include "model/records/TTamvaleSchedule.h"

#include "framework/text/Localize.h"

namespace velmor {
namespace {

using Status = TamvaleProgressStatus;

struct Period {
    quint32 start = 0;
    quint32 close = 0;
};

// The single place that ties a round to its pair of date fields; both time strings read from it.
Period PeriodOf(const TTamvaleSchedule& schedule, TamvaleRound round) {
    switch (round) {
        case TamvaleRound::FirstRound:
            return {schedule.qualifying_first_period_start_at, schedule.qualifying_first_period_close_at};
        case TamvaleRound::SecondRound:
            return {schedule.qualifying_second_period_start_at, schedule.qualifying_second_period_close_at};
        case TamvaleRound::RegionFinal: return {schedule.region_final_start_at, schedule.region_final_close_at};
        case TamvaleRound::Tamvale: return {schedule.tamvale_start_at, schedule.tamvale_close_at};
    }
    // Reached only by a number outside the enum, which yields a period of two zeros.
    return {};
}

}  // namespace

QString TTamvaleSchedule::RoundName(TamvaleRound round) {
    // The keys stand in the order of `TamvaleRound`, whose value is the index.
    return RecordFormat::LocalizeNth(static_cast<int>(round),
                                     {"ranking_tamvale_round_name_first", "ranking_tamvale_round_name_second",
                                      "ranking_tamvale_round_name_region_final", "ranking_tamvale_round_name_tamvale"});
}

// The four rounds share one text while in session and one while aggregating, so the text alone
// does not tell the round.
QString TTamvaleSchedule::StatusString(TamvaleProgressStatus status) {
    switch (status) {
        case Status::Announcement: return Localize("ranking_progress_status_announcement");
        case Status::FirstPeriodInSession:
        case Status::SecondPeriodInSession:
        case Status::RegionFinalInSession:
        case Status::TamvaleInSession: return Localize("ranking_progress_status_in_session");
        case Status::FirstPeriodAggregating:
        case Status::SecondPeriodAggregating:
        case Status::RegionFinalAggregating:
        case Status::TamvaleAggregating: return Localize("ranking_progress_status_aggregationg");
        case Status::RegionFinalResultConfirmed: return Localize("ranking_progress_status_result_confirmed");
        case Status::TamvaleResultConfirmed: return Localize("ranking_progress_status_tamvale_result_confirmed");
    }
    // A status number that the enum does not know gives an empty text.
    return {};
}

TamvaleRound TTamvaleSchedule::LatestRound() const {
    // Announcement, both statuses of the first period and numbers past the last known status all
    // fall back to the first round.
    if (status < Status::SecondPeriodInSession || status > Status::TamvaleResultConfirmed)
        return TamvaleRound::FirstRound;
    if (status < Status::RegionFinalInSession) return TamvaleRound::SecondRound;
    // The region final covers its session, aggregation and confirmed result; anything later is the
    // Tamvale round.
    return status < Status::TamvaleInSession ? TamvaleRound::RegionFinal : TamvaleRound::Tamvale;
}

bool TTamvaleSchedule::IsFinishedRound(TamvaleRound round) const {
    switch (round) {
        // The first period has no confirmed status of its own, so it counts as finished once the
        // second is in session.
        case TamvaleRound::FirstRound: return status > Status::FirstPeriodAggregating;
        case TamvaleRound::SecondRound: return status > Status::SecondPeriodAggregating;
        case TamvaleRound::RegionFinal: return status > Status::RegionFinalResultConfirmed;
        case TamvaleRound::Tamvale: return status > Status::TamvaleAggregating;
    }
    return false;
}

QString TTamvaleSchedule::EventName(TamvaleRound round) const {
    // Without a name the round stands alone, with no stray separator.
    return name.isEmpty() ? RoundName(round) : Format("{0} : {1}", name, RoundName(round));
}

QString TTamvaleSchedule::StartTimeString(TamvaleRound round) const {
    return RecordFormat::ScheduleTime(PeriodOf(*this, round).start);
}

QString TTamvaleSchedule::EndTimeString(TamvaleRound round) const {
    return RecordFormat::ScheduleTime(PeriodOf(*this, round).close);
}

TTamvaleSchedule TTamvaleSchedule::GetStubData() {
    constexpr quint32 June2021 = 1'622'505'600;
    constexpr quint32 Week = 7 * 24 * 3600;
    TTamvaleSchedule sample{.name = "Summer Store Cup",
                            .announcement_start_at = June2021,
                            .qualifying_first_period_start_at = June2021 + Week,
                            .qualifying_first_period_close_at = June2021 + 2 * Week,
                            .qualifying_second_period_start_at = June2021 + 3 * Week,
                            .qualifying_second_period_close_at = June2021 + 4 * Week,
                            .region_final_start_at = June2021 + 5 * Week,
                            .region_final_close_at = June2021 + 6 * Week,
                            .tamvale_start_at = June2021 + 7 * Week,
                            .tamvale_close_at = June2021 + 8 * Week,
                            .area_id = 1,
                            .status = Status::SecondPeriodInSession};
    // `id` comes from the base, so the designated initializers above cannot name it.
    sample.id = 1;
    // Clears out the stored schedules: afterwards the sample is the only row.
    ReplaceAll(sample);
    return sample;
}

}  // namespace velmor
