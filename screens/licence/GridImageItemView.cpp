/*
 * Loads the picture of the record it is given and, when selected, reports that record's key
 * through the callback for its kind.
 */
#include "screens/licence/GridImageItemView.h"

namespace velmor {

// The record is kept because OnSelect needs its id later.
void GridImageItemView::Initialize(const TLicenseMaterial& shown) {
    material = shown;
    newImage.SetActive(shown.is_new);
    image.Load(ResourceManager::LoadLicenseMaterialImage(shown.PictureName()));
}

void GridImageItemView::Initialize(const TAlbum& shown) {
    album = shown;
    image.Load(shown.GetImageUrl(344));
}

void GridImageItemView::OnSelect() {
    if (material && OnSelectMaterialCallback)
        OnSelectMaterialCallback(material->material_id);
    else if (album)
        OnSelectAlbumCallback(album->uuid);
}

}  // namespace velmor
