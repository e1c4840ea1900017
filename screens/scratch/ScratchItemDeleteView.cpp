/*
 * Keeps deleted prizes in view and remembers them by id until the list is opened again.
 */
#include "screens/scratch/ScratchItemDeleteView.h"

namespace velmor {

void ScratchItemDeleteView::OnEnable() {
    // This and the clearing must precede the base call, which reads the reload wish and draws the
    // rows.
    SetReloadOnOpening(false);
    deletedItemIds.clear();
    SetOrganizeBoxText(OrganizeBoxTextType::Cancel);
    ScratchItemBaseView::OnEnable();
}

void ScratchItemDeleteView::UpdateView() {
    ScratchItemBaseView::UpdateView();
    // New rows come from data fetched before the deletions, so turning a page would lose the marks
    // without this pass.
    for (ScratchItemListView* view : visibleItemViews)
        if (deletedItemIds.contains(IdOf(view->Item()))) view->SetIsDeleted(true);
}

void ScratchItemDeleteView::Success(ScratchItemListView& view) {
    deletedItemIds.insert(IdOf(view.Item()));
    view.SetIsDeleted(true);
    SetOrganizeBoxText(OrganizeBoxTextType::Finish);
    // Noted now, because a reload of the scene also ends this list.
    SetReloadOnOpening(true);
}

void ScratchItemDeleteView::SetOrganizeBoxText(OrganizeBoxTextType type) {
    organizeBox.SetText(Localize(type == OrganizeBoxTextType::Cancel ? "cancel" : "complete"));
}

}  // namespace velmor
