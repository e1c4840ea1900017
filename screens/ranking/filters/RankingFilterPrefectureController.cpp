/*
 * Offers all prefectures as the first choice, then each prefecture under the heading of its
 * region, and stores the picked id as the registered area.
 */
#include "screens/ranking/filters/RankingFilterPrefectureController.h"

#include "model/master/MPrefectures.h"
#include "screens/ranking/filters/RankingPrefectureHeaderView.h"

namespace velmor {

void RankingFilterPrefectureController::Start() {
    VelmorSceneControllerBase::Start();
    const int current = RankingKeys::registeredArea.Get();
    AddChoice(Localize("ranking_filter_select_prefectures"), RankingKeys::none, current);

    std::optional<int> region;
    for (const auto& prefecture : MPrefectures::GetAll()) {
        // `std::exchange` returns the former region while storing the new one. Regions 1, 1, 2
        // give headings before the first and third prefecture, as `region` starts empty.
        if (std::exchange(region, prefecture.categoryId) != prefecture.categoryId)
            itemContainer.Add<RankingPrefectureHeaderView>().Initialize(prefecture.CategoryName());
        AddChoice(prefecture.name, static_cast<int>(prefecture.id), current);
    }
}

}  // namespace velmor
