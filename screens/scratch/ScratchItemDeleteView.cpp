#include "screens/scratch/ScratchItemDeleteView.h"

namespace velmor {

void ScratchItemDeleteView::OnEnable() {
    SetReloadOnOpening(false);
    deletedItemIds.clear();
    organizeBox.SetText(Localize("cancel"));
    ScratchItemBaseView::OnEnable();
}

void ScratchItemDeleteView::UpdateView() {
    ScratchItemBaseView::UpdateView();
    for (ScratchItemListView* view : visibleItemViews)
        if (deletedItemIds.contains(IdOf(view->Item()))) view->SetIsDeleted(true);
}

void ScratchItemDeleteView::Success(ScratchItemListView& view) {
    deletedItemIds.insert(IdOf(view.Item()));
    view.SetIsDeleted(true);
    organizeBox.SetText(Localize("complete"));
    // Noted now, because a reload of the scene also ends this list.
    SetReloadOnOpening(true);
}

}  // namespace velmor
