#pragma once

#include "framework/loaders/RemoteImage.h"
#include "model/records/TLicenseMaterial.h"
#include "model/types/LicenseLayout.h"
#include "screens/licence/LicenseThumbnailView.h"

namespace velmor {

/// One layer of the licence picture, which keeps its thumbnail in step. It is seen while it has something to show and
/// is switched on. Giving it something else to show drops a picture that is still on its way.
class LicenseLayerView : public Component {
public:
    enum class ShowType { None, MaterialImage, Title, CarNameAndRank };

    void Initialize(LicenseLayerType type, LicenseThumbnailView& itsThumbnail);
    LicenseLayerType LayerType() const { return layerType; }

    /// `callback` learns whether the picture came. It is not called when there is nothing to ask for.
    void SetMaterialImage(const std::optional<TLicenseMaterial>& material, Callback<bool> callback);
    void SetCarImage(const QString& uuid, Callback<bool> callback);
    void SetTitle(const QString& title);
    /// Hides the layer and drops what it shows. Its thumbnail is the panels' to empty.
    void Clear();
    void SetSwitchedOn(bool isOn);

    ShowType NowShowType() const { return showType; }
    bool IsTitleShow() const { return showType == ShowType::Title; }
    bool IsLoading() const { return materialImage.IsLoading(); }

    int LayerOrder() { return Root().SiblingIndex(); }
    void SetLayerOrder(int siblingIndex) { Root().SetSiblingIndex(siblingIndex); }
    const LayerTransform& GetRectTransform() const { return transform; }
    /// The background and the name never move.
    void SetRectTransform(const LayerTransform& rectTransform);

protected:
    void SetShowType(ShowType type);

    LicenseThumbnailView* thumbnail = nullptr;

private:
    Callback<bool> ShowOnArrival(Callback<bool> callback);
    void HiddenTitle() { titleText.SetText({}); }
    void SetSprite(const Sprite& sprite);

    RemoteImage materialImage{this, "materialImage"};
    Text titleText{this, "titleText"};
    LicenseLayerType layerType{};
    LayerTransform transform;
    ShowType showType = ShowType::None;
    bool isSwitchedOn = true;
};

}  // namespace velmor
