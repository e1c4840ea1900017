/*
 * Shows one layer's content, either a downloaded picture or a title, and passes the same content
 * to its thumbnail. Setting content starts with Clear, and a picture then appears only once
 * RemoteImage reports its arrival. Visibility is decided in SetShowType alone, from the kind of
 * content and the switch together.
 */
#include "screens/licence/LicenseLayerView.h"

#include "model/records/TAlbum.h"
#include "platform/core/Log.h"

namespace velmor {
namespace {

constexpr int CarDownloadWidth = 750;
constexpr float CarWidth = 600;
constexpr float LongestPartsSide = 256;

}  // namespace

void LicenseLayerView::Initialize(LicenseLayerType type, LicenseThumbnailView& itsThumbnail) {
    layerType = type;
    thumbnail = &itsThumbnail;
}

void LicenseLayerView::SetMaterialImage(const std::optional<TLicenseMaterial>& material, Callback<bool> callback) {
    // The old content goes first, so a missing record or file name leaves both layer and thumbnail
    // empty, and the callback is not called.
    Clear();
    thumbnail->RemoveThumbnail();
    if (!material) return;
    const QString fileName = material->file_name.isEmpty() ? material->localFileName : material->file_name;
    if (fileName.isEmpty()) return;
    materialImage.Load(ResourceManager::LoadLicenseMaterialImage(fileName), ShowOnArrival(std::move(callback)));
}

void LicenseLayerView::SetCarImage(const QString& uuid, Callback<bool> callback) {
    Clear();
    thumbnail->RemoveThumbnail();
    const auto album = TAlbum::FindByUuid(uuid);
    const QString url = album ? album->GetImageUrl(CarDownloadWidth) : QString();
    if (!url.isEmpty()) materialImage.Load(url, ShowOnArrival(std::move(callback)));
}

Callback<bool> LicenseLayerView::ShowOnArrival(Callback<bool> callback) {
    return {this, [this, callback](bool arrived) {
                // The sprite is set before the callback runs, because the callback may fit the
                // frame to the layer's new size.
                if (arrived) SetSprite(materialImage.GetSprite());
                callback(arrived);
            }};
}

void LicenseLayerView::SetSprite(const Sprite& sprite) {
    const auto [width, height] = sprite.Size();
    // The car photo gets a fixed width and keeps its proportions: 750 by 500 becomes 600 by 400.
    if (layerType == LicenseLayerType::Car) Root().SetSize({CarWidth, CarWidth * height / width});
    if (layerType == LicenseLayerType::Parts) {
        Log::Info("set lisence parts size. width:{0}, height:{1}", width, height);
        // Parts are shrunk but never enlarged: 512 by 256 gives 0.5 and so 256 by 128, while 100
        // by 50 stays as it is.
        const float shrink = std::min(1.f, LongestPartsSide / std::max(width, height));
        Root().SetSize({width * shrink, height * shrink});
    }
    thumbnail->SetImage(sprite);
    SetShowType(ShowType::MaterialImage);
}

void LicenseLayerView::SetTitle(const QString& title) {
    Clear();
    titleText.SetText(title);
    // The text must be set first, since the layer takes its size from it.
    Root().SetSize(titleText.Size());
    thumbnail->SetTitle();
    SetShowType(ShowType::Title);
}

void LicenseLayerView::Clear() {
    materialImage.Clear();
    HiddenTitle();
    SetShowType(ShowType::None);
}

void LicenseLayerView::SetSwitchedOn(bool isOn) {
    isSwitchedOn = isOn;
    // Applies the unchanged show type again, so that visibility follows the new switch state. The
    // content is kept while the layer is off.
    SetShowType(showType);
}

void LicenseLayerView::SetShowType(ShowType type) {
    showType = type;
    SetActive(isSwitchedOn && type != ShowType::None);
}

void LicenseLayerView::SetRectTransform(const LayerTransform& rectTransform) {
    if (layerType != LicenseLayerType::Car && layerType != LicenseLayerType::Parts) return;
    transform = rectTransform;
    Root().SetPosition(transform.anchoredPosition);
    Root().SetRotation(transform.localRotation.Degrees());
    // Scaling is uniform: only the x part of the stored scale is used.
    Root().SetScale(transform.localScale.x);
}

}  // namespace velmor
