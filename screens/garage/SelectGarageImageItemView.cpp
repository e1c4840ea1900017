/*
 * Fills a cell as an album picture or as the default one, and marks it if it is in use. The kind
 * rests only on whether a uuid was stored, so InitializeDefaultImage leaves it unset.
 */
#include "screens/garage/SelectGarageImageItemView.h"

#include "framework/text/Localize.h"

namespace velmor {

void SelectGarageImageItemView::Initialize(const TAlbum& album) {
    AlbumItemView::Initialize(album);
    uuid = album.uuid;
}

void SelectGarageImageItemView::InitializeDefaultImage() {
    dateTextField.SetText(Localize("garage_default_image"));
    timeLimitTextField.SetText(Localize("does_not_expire"));
    timeLimitLabel.SetActive(false);
}

void SelectGarageImageItemView::ConfigurationSelectedImage(const std::optional<QString>& selectedUuid) {
    // A stored uuid never equals none, so no album cell is marked while the default is in use.
    IsSelectedImage(IsDefaultImage() ? !selectedUuid : uuid == selectedUuid);
}

}  // namespace velmor
