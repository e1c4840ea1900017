/*
 * Fills one category button with its name, its new mark and a picture, all worked out from the
 * stored materials when Initialize runs. Later changes to the materials show only when a view is
 * initialized again.
 */
#pragma once

#include "framework/loaders/RemoteImage.h"
#include "model/records/TLicenseMaterial.h"
#include "platform/engine/widgets/Button.h"

namespace velmor {

/// A category of parts, pictured by its first material.
class SelectLicensePartsCategoryItemView : public Component {
public:
    void Initialize(MaterialType licenseType, const QString& name, Callback<> onSelect) {
        selectButton.SetText(name);
        selectButton.AddListener(std::move(onSelect));
        newImage.SetActive(TLicenseMaterial::ContainNewMaterial(licenseType));
        // An empty category loads no picture, as front() on an empty vector is undefined.
        if (const auto materials = TLicenseMaterial::FindByMaterialType(licenseType); !materials.empty())
            image.Load(ResourceManager::LoadLicenseMaterialImage(materials.front().PictureName()));
    }

private:
    Button selectButton{this, "selectButton"};
    Widget newImage{this, "newImage"};
    RemoteImage image{this, "image"};
};

}  // namespace velmor
