#pragma once

#include "model/store/DatabaseModel.h"

namespace velmor {

/// A course of the ranking master.
struct TimeAttack {
    int course_id = 0;
    QString name;
    QString icon_url;

    VELMOR_FIELDS(course_id, name, icon_url)
};

/// A monthly event of the ranking master.
struct MonthlyChange {
    int event_id = 0;
    QString name;

    VELMOR_FIELDS(event_id, name)
};

/// A competition of the ranking master.
struct FirstPlace {
    int event_id = 0;
    QString name;
    quint32 primary_start_time = 0;
    quint32 primary_end_time = 0;
    quint32 main_start_time = 0;
    quint32 main_end_time = 0;
    int participants_number = 0;

    VELMOR_FIELDS(event_id, name, primary_start_time, primary_end_time, main_start_time, main_end_time,
                  participants_number)

    static QString DateFormat();
    QString PrimaryStartTime() const;
    QString PrimaryEndTime() const;
    QString MainStartTime() const;
    QString MainEndTime() const;
};

/// The ranking master; one row.
struct MRankings : DatabaseModel<MRankings> {
    OptionalList<TimeAttack> time_attack;
    OptionalList<MonthlyChange> monthly_change;
    OptionalList<FirstPlace> first_place;

    VELMOR_FIELDS(id, time_attack, monthly_change, first_place)
};

}  // namespace velmor
