/*
 * Adds to the shared list a reset on closing, so the next opening shows all prizes and asks the
 * server.
 */
#include "screens/scratch/ScratchItemBoxView.h"

namespace velmor {

void ScratchItemBoxView::CloseButtonHandler() {
    SetReloadOnOpening(true);
    SetSortOnOpening(ScratchSortType::All);
    SetActive(false);
}

void ScratchItemBoxView::UpdateView() {
    ScratchItemBaseView::UpdateView();
    // Tests the unfiltered prizes, so an empty filter result does not block the button.
    organizeBoxButton.SetInteractable(!allItems.empty());
}

}  // namespace velmor
