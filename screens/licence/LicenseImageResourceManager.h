#pragma once

#include <array>

#include "model/UserBasic.h"

namespace velmor {

/// Where the layers stand in the layer list. The four parts follow one another from `FirstParts`.
struct LicenseLayerArrayIndex {
    enum : int { Bg, Car, FirstParts, CarNameAndRank = 6, Count };
};

/// One layer of the licence.
struct LayerInfo {
    /// The material of a background or a part; 0 for none.
    int partsId = 0;
    LicenseLayerType layerType{};
    LicensePartsType partsType{};
    /// None for a layer that stands in the centre, unturned and at its own size.
    std::optional<LayerTransform> rectTransform;
    /// A higher one is drawn above a lower one.
    int order = 0;
};

/// The data of the licence while it is being edited. Only `Save` touches what is stored. An index outside the layer
/// list is ignored.
class LicenseImageResourceManager {
public:
    using Orders = std::array<int, LicenseLayerArrayIndex::Count>;

    /// Takes the stored layout, or the defaults when there is no sound one.
    void LoadLicenseDataInfo();
    /// Returns to the defaults, but keeps the car photo.
    void InitializeImage();
    /// Stores the layout with its pictures. When the disk refuses any of them, the previous licence stays whole.
    [[nodiscard]] bool Save(const Bitmap& texture, const Bitmap& textureSmall) const;

    /// Whether a material, the order or a transform has changed since loading. Nothing else counts.
    bool IsEdited() const;
    void ChangeTransform() { isRectTransformEdited = true; }

    LayerInfo GetLayerData(int partsIndex) const;
    void SetLayerData(LicensePartsType partsType, int partsId, int layerIndex);
    void SetLayerTransform(const LayerTransform& rectTransform, int layerIndex);
    void SetLayerOrder(const Orders& orders);
    void DeleteLayer(int layerIndex);
    void DeleteCarLayer(int layerIndex);

    QString GetCarUuid() const { return sdTmp.carAlbumUuid; }
    void SetCarLayerData(const QString& uuid) { sdTmp.carAlbumUuid = uuid; }
    LicenseCarNameLayout GetCarNameLayout() const { return sdTmp.carNameLayout; }
    void SetCarNameLayout(LicenseCarNameLayout layout) { sdTmp.carNameLayout = layout; }
    bool GetCarOn() const { return sdTmp.isCarOn; }
    void SetCarOn(bool isOn) { sdTmp.isCarOn = isOn; }
    bool GetBgOn() const { return sdTmp.isBgOn; }
    void SetBgOn(bool isOn) { sdTmp.isBgOn = isOn; }
    bool GetCarNameAndRankOn() const { return sdTmp.isCarNameAndRankOn; }
    void SetCarNameAndRankOn(bool isOn) { sdTmp.isCarNameAndRankOn = isOn; }

private:
    /// Made with the defaults.
    struct SaveData {
        SaveData();

        std::array<LayerInfo, LicenseLayerArrayIndex::Count> layerInf;
        bool isCarOn = true;
        bool isBgOn = true;
        bool isCarNameAndRankOn = true;
        QString carAlbumUuid;
        LicenseCarNameLayout carNameLayout = LicenseCarNameLayout::None;
    };

    static bool IsLayer(int index) { return index >= 0 && index < LicenseLayerArrayIndex::Count; }
    /// The defaults, with the car photo as it was.
    void InitializeDataInfo();
    void Adopt(const UserBasic::LicenseInfo& stored);
    bool SaveLicenseDataInfo() const;
    void ShowDebugLog() const;

    bool isRectTransformEdited = false;
    /// As loaded, and as it is now.
    SaveData initTmp;
    SaveData sdTmp;
};

}  // namespace velmor
