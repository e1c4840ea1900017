#include "screens/licence/LicenseThumbnailView.h"

namespace velmor {

void LicenseThumbnailView::SetImage(const Sprite& sprite) {
    Wipe(false);
    thumbnailImage.SetSprite(sprite);
}

void LicenseThumbnailView::SetTitle() {
    Wipe(false);
    title.SetActive(true);
}

void LicenseThumbnailView::SetCarNameAndRank(const QString& name, int level) {
    Wipe(false);
    carName.SetText(name);
    rankView->Initialize(level);
}

void LicenseThumbnailView::Wipe(bool staysEmpty) {
    thumbnailImage.Clear();
    title.SetActive(false);
    carName.SetText({});
    rankView->Reset();
    addImage.SetActive(staysEmpty);
}

}  // namespace velmor
