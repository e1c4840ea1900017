#pragma once

#include <set>

#include "screens/scratch/ScratchItemBaseView.h"

namespace velmor {

/// The list from which prizes are deleted. They stay in it, marked, and the box is fetched again afterwards.
class ScratchItemDeleteView : public ScratchItemBaseView {
public:
    ScratchItemDeleteView() : ScratchItemBaseView(ScratchItemBoxViewType::Delete) {}

private:
    /// The same item can be won twice, and item ids repeat between categories.
    using PrizeId = std::tuple<quint32, ScratcCategory, int>;
    static PrizeId IdOf(const TScratchItemBox& item) { return {item.scratch_id, item.category_id, item.item_id}; }

    /// What the footer button offers: to go back, or to finish once something is deleted.
    enum class OrganizeBoxTextType { Cancel, Finish };

    void OnEnable() override;
    void UpdateView() override;
    void Success(ScratchItemListView& view) override;
    void CancelOrFinishButtonHandler() { SwitchToOtherList(); }
    void SetOrganizeBoxText(OrganizeBoxTextType type);

    Button organizeBox{this, "cancelOrFinishButton", &ScratchItemDeleteView::CancelOrFinishButtonHandler};
    std::set<PrizeId> deletedItemIds;
};

}  // namespace velmor
