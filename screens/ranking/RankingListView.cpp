#include "screens/ranking/RankingListView.h"

namespace velmor {

void RankingListView::ShowCars(RankingType type, const std::vector<TRank>& ranks, RankingPictureView& pictureView) {
    const char* layout = type == RankingType::Timeattack         ? "TimeAttackRow"
                         : type == RankingType::GhostCompetition ? "GhostCompetitionRow"
                                                                 : "Top20Row";
    Show<RankingView>(ranks, layout, [type](RankingView& row, const TRank& rank) { row.Initialize(type, rank); },
                      {&pictureView, [&pictureView](const TRank& rank) { pictureView.Show(rank); }});
}

void RankingListView::ShowNoRows() {
    itemContainer.Clear();
    itemContainer.ScrollToTop();
    noDataText.SetActive(true);
}

}  // namespace velmor
