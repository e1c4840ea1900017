#pragma once

#include "screens/garage/AlbumBaseController.h"
#include "screens/garage/SelectGarageImageItemView.h"

namespace velmor {

/// Chooses which of a car's album pictures the garage shows, or the default one.
class SelectGarageImageController : public AlbumBaseController<SelectGarageImageController> {
    void Start() override;
    void UpdateView() override;

    Routine Refresh();
    void SelectAlbum(const std::optional<TAlbum>& album);
    Routine SetGarageAlbum(TAlbum album);
    Routine DeleteGarageImage();
    void CompletedSelectGarageImage(std::optional<QString> uuid);

    Text photoCount{this, "countText"};
    /// The first entry is none, and stands for the default picture.
    std::vector<std::optional<TAlbum>> albumList;
    std::vector<Ref<SelectGarageImageItemView>> itemViews;
    int carId = -1;
    /// None for the default picture; empty for one that has left the album.
    std::optional<QString> selectedUuid;
};

}  // namespace velmor
