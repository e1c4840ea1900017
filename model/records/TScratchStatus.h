#pragma once

#include <chrono>

#include "model/store/DatabaseModel.h"

namespace velmor {

/// The player's standing in the scratch lottery; one row.
struct TScratchStatus : DatabaseModel<TScratchStatus> {
    int possession_scratch_count = 0;
    int play_count = 0;
    int car_parts_count = 0;
    int car_parts_remaining_count = 0;
    /// The end of the current play period.
    quint32 expiration_date = 0;
    quint32 last_played_at = 0;
    /// Set by the app: the cards gained since the previous status.
    int new_scratch_count = 0;
    /// Set by the app: the cards left, counted down as they are scratched.
    int internalScratchCount = 0;

    VELMOR_FIELDS(id, possession_scratch_count, play_count, car_parts_count, car_parts_remaining_count, expiration_date,
                  last_played_at, new_scratch_count, internalScratchCount)

    /// Until the play period ends, by the phone's clock; never negative.
    std::chrono::seconds RemainingPlayTimeSec() const;
    /// Until the month ends, and with it the collected car parts.
    static std::chrono::seconds RemingGetCarPartsTimeSec();
    QString RemingPlayTimeString() const;
    static QString RemingGetCarPartsTimeString();

    /// Whether the stored status was still in its play period at the server's last answer.
    static bool ShouldUseChache();
    static void DecrementInternalScratchCount();

    /// Stores a sample status, for work on the screen without a server.
    static void SetStubData();
};

}  // namespace velmor
