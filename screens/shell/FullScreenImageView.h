#pragma once

#include "platform/engine/widgets/Button.h"
#include "platform/engine/widgets/Image.h"

namespace velmor {

struct TAlbum;

/// A landscape picture turned to fill the screen, among a page's `overlays`. A tap or the back key closes it.
class FullScreenImageView : public Component {
public:
    /// Nothing happens without a picture.
    void ShowFullScreenImage(const Sprite& sprite);
    /// Downloads the picture first. A failure changes nothing on screen.
    void ShowFullScreenImage(const QString& imageUrl, Callback<bool> callback = {});
    void ShowGarageFullScreenImage(const TAlbum& album, Callback<bool> callback = {});

private:
    bool OnBackKey() override;
    void Close();

    Image picture{this, "picture"};
    Button closeButton{this, "closeButton", &FullScreenImageView::Close};
    RoutineHandle download;
};

}  // namespace velmor
