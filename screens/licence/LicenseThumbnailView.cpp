/*
 * Switches a thumbnail between its kinds of content. The setters wipe everything before filling in
 * their own part, so two kinds never show together.
 */
#include "screens/licence/LicenseThumbnailView.h"

#include "platform/core/Log.h"

namespace velmor {

void LicenseThumbnailView::SetImage(const Sprite& sprite) {
    Wipe(false);
    thumbnailImage.SetSprite(sprite);
    const auto [width, height] = sprite.Size();
    const auto [boxWidth, boxHeight] = thumbnailImage.Size();
    Log::Info("sprite.texture: ({0}, {1}), rt.sizeDelta: ({2}, {3})", width, height, boxWidth, boxHeight);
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
    // The plus sign doubles as the state: IsEmptyParts reads its visibility, so filling a
    // thumbnail must hide it and removing the content must show it.
    addImage.SetActive(staysEmpty);
}

}  // namespace velmor
