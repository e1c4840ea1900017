#pragma once

#include "platform/engine/Child.h"
#include "screens/garage/AlbumDetailPopup.h"
#include "screens/shell/FullScreenImageView.h"

namespace velmor {

/// The picture of a ranked car: in its pop-up, and from there over the whole screen.
class RankingPictureView : public Component {
public:
    void Show(const TRank& rank);
    void Show(const TTamvaleStoreRank& rank, int numberOfPeople);

private:
    void ShowFullScreenImage(const RankEntry& rank);

    Child<AlbumDetailPopup> albumPopup{this, "albumPopup"};
    Child<FullScreenImageView> fullScreenImage{this, "fullScreenImage"};
};

}  // namespace velmor
