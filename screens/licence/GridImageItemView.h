#pragma once

#include "framework/loaders/RemoteImage.h"
#include "model/records/TAlbum.h"
#include "model/records/TLicenseMaterial.h"
#include "platform/engine/widgets/Button.h"

namespace velmor {

/// One cell of a grid of pictures: a licence material or an album photo.
class GridImageItemView : public Component {
public:
    virtual void Initialize(const TLicenseMaterial& shown);
    virtual void Initialize(const TAlbum& shown);

    /// With the material's id, and with the photo's uuid.
    Callback<int> OnSelectMaterialCallback;
    Callback<const QString&> OnSelectAlbumCallback;

private:
    void OnSelect();

    Button selectButton{this, "selectButton", &GridImageItemView::OnSelect};
    Widget newImage{this, "newImage"};
    RemoteImage image{this, "image"};
    std::optional<TLicenseMaterial> material;
    std::optional<TAlbum> album;
};

}  // namespace velmor
