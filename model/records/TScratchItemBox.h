#pragma once

#include "model/store/DatabaseModel.h"
#include "model/types/ScratchSortType.h"

namespace velmor {

/// A prize in the player's box.
struct TScratchItemBox : DatabaseModel<TScratchItemBox> {
    ScratcCategory category_id{};
    int item_id = 0;
    quint32 scratch_id = 0;
    quint32 receiving_expiration_date = 0;
    // Set by the app from the list that the prize came in.
    bool isExpired = false;
    bool isDeleted = false;

    VELMOR_FIELDS(id, category_id, item_id, scratch_id, receiving_expiration_date, isExpired, isDeleted)

    /// The stored prizes, the one that keeps longest first.
    static OptionalList<TScratchItemBox> GetAllItems();
    /// Absent for an absent list or an unknown filter.
    static OptionalList<TScratchItemBox> FindBySortType(const OptionalList<TScratchItemBox>& list,
                                                        ScratchSortType type);

    /// Two sample prizes, not stored.
    static std::vector<TScratchItemBox> GetStubData();
};

}  // namespace velmor
