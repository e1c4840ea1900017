#pragma once

#include "platform/engine/widgets/List.h"
#include "screens/ranking/RankingPictureView.h"
#include "screens/ranking/rows/RankingView.h"

namespace velmor {

/// The rows of a ranking, or the text that says why there are none.
class RankingListView : public Component {
public:
    /// Replaces the rows with one for each of `ranks`, which `initialize` fills. `onSelected` gets a tapped row's
    /// record.
    template <class Row, class Rank>
    void Show(const std::vector<Rank>& ranks, const QString& layout,
              std::type_identity_t<std::function<void(Row&, const Rank&)>> initialize,
              std::type_identity_t<Callback<const Rank&>> onSelected) {
        ShowNoRows();
        building = Run(Build(ranks.size(), [=, this](size_t index) {
            Row& row = itemContainer.Add<Row>(layout);
            initialize(row, ranks[index]);
            row.Selected = {&row, [onSelected, rank = ranks[index]] { onSelected(rank); }};
        }));
        noDataText.SetActive(ranks.empty());
    }

    /// The cars of a time attack, a ghost competition or a store's top 20. A tap shows a car's picture in
    /// `pictureView`.
    void ShowCars(RankingType type, const std::vector<TRank>& ranks, RankingPictureView& pictureView);

    void ShowNoRows();
    void SetNoDataText(const QString& text) { noDataText.SetText(text); }

private:
    static Routine Build(size_t count, std::function<void(size_t)> addRow);

    List<RankingRow> itemContainer{this, "rows"};
    Text noDataText{this, "noDataText"};
    RoutineHandle building;
};

}  // namespace velmor
