#pragma once

#include <QString>

namespace velmor {

/// What the top page has to tell about the store tournament.
struct TamvaleNews {
    /// In the order in which a tournament brings them.
    enum class Message { None, EncourageEntry, FirstRoundResult, SecondRoundResult, RegionFinalResult, TamvaleResult };

    int competition_id = 0;
    Message type = Message::None;
    QString passedStoreName;

    /// Empty for `None`.
    QString TextMessage() const;
};

}  // namespace velmor
