/*
 * Keeps one entry of the ticket history as a stored row of ticket, kind, count and numeric date,
 * converted to local time on request.
 */
#pragma once

#include "model/RecordFormat.h"
#include "model/store/DatabaseModel.h"
#include "model/types/TicketType.h"

namespace velmor {

/// An entry of the ticket history.
struct TTicketHistory : DatabaseModel<TTicketHistory> {
    int ticket_id = 0;
    TicketType ticket_type = TicketType::ChangeName;
    int count = 0;
    int date = 0;

    VELMOR_FIELDS(id, ticket_id, ticket_type, count, date)

    QDateTime LocalDateTime() const { return RecordFormat::LocalTime(date); }
};

}  // namespace velmor
