/*
 * Adds a row for a choice; turning it on stores its id and goes back, while turning it off is
 * ignored.
 */
#include "screens/ranking/filters/RankingFilterBaseController.h"

#include "framework/widgets/FilterViewWithToggleImage.h"

namespace velmor {

void RankingFilterControllerBase::AddChoice(const QString& label, int filterId, int currentId,
                                            const QString& thumbnailPath) {
    auto& row = itemContainer.Add<FilterViewWithToggleImage>();
    row.Initialize(label, thumbnailPath);
    row.filterId = filterId;
    // Set before the handler is attached, so marking the current choice does not count as a pick
    // and close the picker.
    row.SetIsOn(filterId == currentId);
    row.OnToggleOnOff = {this, [this, filterId](bool isOn) {
                             if (!isOn) return;
                             Store(filterId);
                             FooterBackButtonHandler();
                         }};
}

}  // namespace velmor
