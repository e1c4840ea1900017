#pragma once

#include "platform/engine/Child.h"
#include "screens/garage/AlbumDetailPopup.h"
#include "screens/shell/FullScreenImageView.h"
#include "screens/shell/VelmorSceneControllerWithPager.h"

namespace velmor {

/// What the screens that page through album pictures share: the picture's pop-up, and saving and sharing from it.
/// Their layouts are built on `AlbumPage`.
class AlbumScreen : public Paged<VelmorSceneControllerBase> {
protected:
    void ShowAlbum(const TAlbum& album, Callback<> onSetGarageImage = {});

    Child<AlbumDetailPopup> albumPopup{this, "albumPopup"};
    Widget noDataText{this, "noDataText"};

private:
    /// The picture as a JPEG file at its full size; empty when it cannot be had.
    static Task<QByteArray> GetAlbumImage(TAlbum album);
    static Routine SaveAlbumImageToGallery(TAlbum album);
    static Routine ShareGarageImage(TAlbum album);

    Child<FullScreenImageView> fullScreenImage{this, "fullScreenImage"};
};

template <class T>
using AlbumBaseController = SingletonBehavior<T, AlbumScreen>;

}  // namespace velmor
