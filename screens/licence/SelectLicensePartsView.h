#pragma once

#include "model/UserBasic.h"
#include "screens/licence/GridImageItemView.h"

namespace velmor {

/// A tile of the parts picker. A new material that came with the app counts as seen once a tile has shown it.
class SelectLicensePartsView : public GridImageItemView {
public:
    using GridImageItemView::Initialize;

    void Initialize(const TLicenseMaterial& shown) override {
        GridImageItemView::Initialize(shown);
        if (!shown.is_new || !shown.is_defaultNewSeriesLicense) return;
        UserBasic::ReadDefaultK7TLicense(shown.material_id);
        TLicenseMaterial seen = shown;
        seen.is_new = false;
        TLicenseMaterial::ReplaceAllByMaterialId({seen});
    }
};

}  // namespace velmor
