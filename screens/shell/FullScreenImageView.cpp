#include "screens/shell/FullScreenImageView.h"

#include "framework/loaders/ImageLoader.h"
#include "model/records/TAlbum.h"
#include "platform/core/Log.h"
#include "platform/engine/Screen.h"

namespace velmor {

void FullScreenImageView::ShowFullScreenImage(const Sprite& sprite) {
    if (!sprite) return;
    Log::Info("sprite. : ({0}, {1})", sprite.Size().x, sprite.Size().y);
    picture.SetSprite(sprite);
    Root().BringToFront();
    SetActive(true);
    // The layout turns the picture and stretches it along the screen's height, as far as the screen is tall for its
    // width: that ratio, to one decimal, is the scale.
    const Vector2 screen = Root().Size();
    const double scale = screen.x > 0 ? std::round(screen.y / screen.x * 10) / 10 : 1;
    Log::Info("full screen image. scale: ({0}, {1})", scale, scale);
}

void FullScreenImageView::ShowFullScreenImage(const QString& imageUrl, Callback<bool> callback) {
    if (imageUrl.isEmpty()) return callback(false);

    download.Stop();
    download = Run([this, imageUrl, callback]() -> Routine {
        const Sprite sprite = co_await ImageLoader::Fetch(imageUrl);
        ShowFullScreenImage(sprite);
        callback(static_cast<bool>(sprite));
    });
}

void FullScreenImageView::ShowGarageFullScreenImage(const TAlbum& album, Callback<bool> callback) {
    // The picture is shown turned, so its width runs along the screen's height.
    ShowFullScreenImage(album.GetImageUrl(Screen::Instance().Height()), std::move(callback));
}

bool FullScreenImageView::OnBackKey() {
    Close();
    return true;
}

void FullScreenImageView::Close() {
    SetActive(false);
    picture.Clear();
}

}  // namespace velmor
