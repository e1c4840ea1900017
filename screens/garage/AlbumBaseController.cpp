/*
 * Opens the picture pop-up for an album entry and supplies what its buttons do. Saving and sharing
 * both go through `GetAlbumImage`, which fetches the picture and encodes it as JPEG.
 */
#include "screens/garage/AlbumBaseController.h"

#include "framework/config/VelmorConfig.h"
#include "framework/loaders/ImageLoader.h"
#include "framework/overlay/LoadingView.h"
#include "framework/popup/TextPopup.h"
#include "framework/text/Localize.h"
#include "framework/util/VelmorUtil.h"
#include "screens/shell/SaveToGallery.h"
#include "screens/shell/ShareImage.h"

namespace velmor {

// The actions run after this call has returned, so they hold copies of `album`. Without
// `onSetGarageImage` the pop-up hides that button.
void AlbumScreen::ShowAlbum(const TAlbum& album, Callback<> onSetGarageImage) {
    albumPopup->Show();
    albumPopup->Initialize(
        album, {
                   .fullScreen = {this, [this, album] { fullScreenImage->ShowGarageFullScreenImage(album); }},
                   .save = {this, [album] { return SaveAlbumImageToGallery(album); }},
                   .share = {this, [album] { return ShareGarageImage(album); }},
                   .setGarageImage = std::move(onSetGarageImage),
               });
}

Task<QByteArray> AlbumScreen::GetAlbumImage(TAlbum album) {
    constexpr int Quality = 92;
    // The overlay lives in the coroutine's frame, so it stays up across the fetch and the
    // encoding.
    const auto overlay = LoadingView::Instance().ShowScoped();
    const Sprite picture = co_await ImageLoader::Fetch(album.GetImageUrl(VelmorConfig::ArcadeScreenshotWidth));
    co_return VelmorUtil::DuplicateTexture(picture).EncodeJpeg(Quality);
}

Routine AlbumScreen::SaveAlbumImageToGallery(TAlbum album) {
    const QByteArray jpeg = co_await GetAlbumImage(album);
    SaveToGallery(
        jpeg, "grage_{0}.jpg",
        {"album_save_image_complete_message", "album_save_image_complete_title", "album_save_image_error_title"});
}

Routine AlbumScreen::ShareGarageImage(TAlbum album) {
    const QByteArray jpeg = co_await GetAlbumImage(album);
    // An empty result means that there is no picture, so an alert is shown in place of the share.
    if (jpeg.isEmpty())
        TextPopup::Alert(Localize("error_occurred"), Localize("album_share_image_error_title"));
    else
        ShareImage(jpeg);
}

}  // namespace velmor
