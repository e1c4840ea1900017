#pragma once

#include "model/store/DatabaseModel.h"

namespace velmor {

/// The table of an event's schedules. A later event has a higher id.
template <class T>
struct ScheduleModel : DatabaseModel<T> {
    /// Sorts the live table, newest first. Past events are part of it.
    static const OptionalList<T>& GetValidSheduleSortByNewest() {
        auto& rows = DatabaseModel<T>::Rows();
        if (!std::ranges::is_sorted(rows, std::greater(), &T::id)) rows = OrderByDescending(rows, &T::id);
        return rows;
    }

    static std::optional<T> GetNewestValidShedule() {
        const auto& rows = GetValidSheduleSortByNewest();
        return rows.empty() ? std::nullopt : std::optional(rows.front());
    }
};

}  // namespace velmor
