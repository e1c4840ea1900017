#pragma once

#include "screens/scratch/ScratchItemBaseView.h"

namespace velmor {

/// The item box as it opens: the list from which prizes are sent to the arcade.
class ScratchItemBoxView : public ScratchItemBaseView {
public:
    ScratchItemBoxView() : ScratchItemBaseView(ScratchItemBoxViewType::SendArcade) {}

    void CloseButtonHandler() override;

private:
    void UpdateView() override;
    void Success(ScratchItemListView&) override { Run(ReloadData()); }
    void OrganizeBoxButtonHandler() { SwitchToOtherList(); }

    Button organizeBoxButton{this, "organizeBoxButton", &ScratchItemBoxView::OrganizeBoxButtonHandler};
};

}  // namespace velmor
