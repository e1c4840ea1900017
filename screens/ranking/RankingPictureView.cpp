/*
 * Opens a ranked car's pop-up and gives it a callback that shows the same picture full screen.
 */
#include "screens/ranking/RankingPictureView.h"

#include "platform/engine/Screen.h"

namespace velmor {

void RankingPictureView::Show(const TRank& rank) {
    albumPopup->Show();
    // The record is captured by value, because the tap may come after the caller's reference has
    // gone.
    albumPopup->Initialize(rank, {this, [this, rank] { ShowFullScreenImage(rank); }});
}

void RankingPictureView::Show(const TTamvaleStoreRank& rank, int numberOfPeople) {
    albumPopup->Show();
    albumPopup->Initialize(rank, numberOfPeople, {this, [this, rank] { ShowFullScreenImage(rank); }});
}

void RankingPictureView::ShowFullScreenImage(const RankEntry& rank) {
    fullScreenImage->ShowFullScreenImage(rank.GetImageUrl(Screen::Instance().Height()));
}

}  // namespace velmor
