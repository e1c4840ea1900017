#pragma once

#include "model/store/DatabaseModel.h"
#include "model/types/TicketType.h"

namespace velmor {

/// The player's tickets of one kind.
struct TTicket : DatabaseModel<TTicket> {
    static constexpr int ArcadeTicketCountMax = 999;

    TicketType type = TicketType::ChangeName;
    /// Held in the app.
    int count = 0;
    /// Sent to the arcade.
    int arcade_count = 0;
    int expiration_date = 0;

    VELMOR_FIELDS(id, type, count, arcade_count, expiration_date)

    static QString GetTicktName(TicketType type);

    /// The date in UTC; empty when they keep for ever.
    QString ExpirationDate() const;
    int ArcadeTicketCount() const { return std::min(arcade_count, ArcadeTicketCountMax); }
    /// The count after one more has been sent.
    int UseAfterArcadeTicketCount() const { return std::min(arcade_count, ArcadeTicketCountMax - 1) + 1; }
};

}  // namespace velmor
