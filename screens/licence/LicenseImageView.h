#pragma once

#include "platform/engine/SingletonBehavior.h"
#include "screens/licence/LicenseImageFrameView.h"
#include "screens/licence/LicenseImageResourceManager.h"
#include "screens/licence/LicenseNameAndRankLayerView.h"

namespace velmor {

/// The licence being edited: seven layers over their data, and the frame on one of them. From the bottom they stack as
/// the background, the four parts in the player's order, the car photo and the car's name.
class LicenseImageView : public SingletonBehavior<LicenseImageView> {
public:
    // What the pickers chose.
    void SetNewLayer(int partsId, int layerIndex);
    void SetNewCarLayer(const QString& uuid);
    void SetTitle(int layerIndex);
    void SetCarNameLayout(LicenseCarNameLayout layout);
    /// Brings a name that is showing up to date with the car.
    void ChangeCarNameAndRank() { SetCarNameAndRank(true); }

    /// Puts the frame on a layer. The name's layer takes the frame away.
    void SetActiveLayer(int layerIndex);
    bool CanDeleteLayer() const { return indexOfEditing > Index::Bg; }
    void DeleteLayerFromButton();
    bool CanChangeLayerOrder() const { return IsParts(indexOfEditing); }
    void ChageLayerOrderFromButton(bool isFront);
    void ImageOnOffSwitch(LicenseLayerType type, bool isOn);
    /// Empties the picture. What is stored stays.
    void InitializeImage();

    LicenseCarNameLayout GetCarNameLayout() const { return resourceManager.GetCarNameLayout(); }
    /// The car on the chosen photo, as far as the stored album and garage know it.
    std::optional<TCar> GetActiveCar() const;
    bool IsEdited() const { return resourceManager.IsEdited(); }

    /// The picture without the frame, once every layer has arrived.
    Task<Bitmap> Capture();
    [[nodiscard]] bool SaveLicenseImage(const Bitmap& texture, const Bitmap& textureSmall);

    Event<> activeLayerChanged;

private:
    using Index = LicenseLayerArrayIndex;
    static constexpr int NoLayer = -1;
    // What the frame may do to each kind of layer; the name's layer takes no frame.
    static constexpr LicenseImageFrameView::Permissions valiedCarEdit{.move = true, .scale = true};
    static constexpr LicenseImageFrameView::Permissions valiedBgEdit{};
    static constexpr LicenseImageFrameView::Permissions valiedPartsEdit{.move = true, .rotate = true, .scale = true};

    void Start() override;

    static bool IsParts(int layerIndex) {
        return layerIndex >= Index::FirstParts && layerIndex < Index::CarNameAndRank;
    }
    static LicenseImageFrameView::Permissions PermissionsOf(LicenseLayerType type) {
        if (type == LicenseLayerType::Parts) return valiedPartsEdit;
        if (type == LicenseLayerType::Car) return valiedCarEdit;
        return valiedBgEdit;
    }
    void Initialize();
    /// Pairs each layer with its thumbnail, in layer order.
    void AddAllLayerTapEvent();
    void LayoutAllLayer();
    void StackParts();
    void SetLayer(int partsId, int layerIndex);
    void SetCarLayer();
    void ChangeTitle();
    void SetCarNameAndRank(bool isChange);
    void MoveParts(int layerIndex, bool isFront);
    void ChangeTransform(const LayerTransform& rectTransform);
    void DeleteLayer(int layerIndex);
    void DeleteLayerByCar();
    void AllDeleteLayer();

    Widget editImage{this, "editImage"};
    Child<LicenseLayerView> bg{this, "bg"};
    Child<LicenseLayerView> car{this, "car"};
    Child<LicenseLayerView> parts[4]{{this, "parts0"}, {this, "parts1"}, {this, "parts2"}, {this, "parts3"}};
    Child<LicenseNameAndRankLayerView> carNameAndRank{this, "carNameAndRank"};
    Child<LicenseImageFrameView> licenseFrameView{this, "targetFrame"};
    std::array<LicenseLayerView*, Index::Count> layerViews{};
    int indexOfEditing = NoLayer;
    LicenseImageResourceManager resourceManager;
};

}  // namespace velmor
