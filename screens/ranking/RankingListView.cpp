/*
 * Replaces a ranking's rows and spreads the building of new ones over several frames.
 */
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
    // Stopped before the list is cleared, or a build still under way would go on adding old rows
    // to it.
    building.Stop();
    itemContainer.Clear();
    itemContainer.ScrollToTop();
    noDataText.SetActive(true);
}

Routine RankingListView::Build(size_t count, std::function<void(size_t)> addRow) {
    // A screenful a frame: hundreds at once would freeze the screen.
    constexpr size_t rowsPerFrame = 10;
    for (size_t index = 0; index < count; ++index) {
        // With 25 rows, it waits before rows 10 and 20, so the frames add 10, 10 and 5.
        if (index > 0 && index % rowsPerFrame == 0) co_await NextFrame();
        addRow(index);
    }
}

}  // namespace velmor
