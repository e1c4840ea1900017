#pragma once

#include <ranges>

#include "platform/engine/widgets/ScrollView.h"

namespace velmor {

/// The rows that code puts into a `ScrollList` or `Rows`, after whatever the layout has there. Each is a `Row` made
/// from the template named as its class. The scrolling operations need a `ScrollList`.
template <class Row = Component>
class List : public ScrollView {
public:
    using ScrollView::ScrollView;

    template <std::derived_from<Row> T = Row>
    T& Add(const QString& layout = TypeName(typeid(T))) {
        T& row = owner->template Instantiate<T>(Content(), layout);
        rows.emplace_back(&row);
        return row;
    }

    /// Destroys the rows that `Add` made.
    void Clear() {
        for (const auto& row : std::exchange(rows, {}))
            if (row) row->Destroy();
    }

    /// The rows that are still there, in the order in which they were added.
    std::vector<Row*> All() const {
        std::vector<Row*> alive;
        for (const auto& row : rows)
            if (row) alive.push_back(row.Get());
        return alive;
    }

    int Count() const { return static_cast<int>(All().size()); }
    bool Empty() const { return Count() == 0; }

private:
    std::vector<Ref<Row>> rows;
};

}  // namespace velmor
