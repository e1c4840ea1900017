#pragma once

#include "model/store/DatabaseModel.h"

namespace velmor {

/// Miles that the player has earned on one occasion.
struct TMileHistory : DatabaseModel<TMileHistory> {
    QString title;
    int mile = 0;
    int date = 0;

    VELMOR_FIELDS(id, title, mile, date)

    /// The 30 newest entries, newest first.
    static OptionalList<TMileHistory> GetMileHistorySortByDate();

    QString LocalDateTime() const;
};

}  // namespace velmor
