#pragma once

#include "platform/engine/widgets/Image.h"
#include "screens/scratch/ScratchManager.h"

namespace velmor {

/// What lies under the cover of one cell.
class ScratchItemView : public Component {
public:
    void Initialize(ScratcCategory itemType, ScratchCarPieceType carPartsType) {
        iconImage.SetSprite(Sprite::TryLoad(ScratchManager::GetItemIconPath(itemType, carPartsType)));
    }

    /// Dims a decoy.
    void SetOutItemEffect() { Root().Set("dimmed", true); }
    /// Lights up a cell of the winning line.
    void SetHitItemEffect() { Root().Set("lit", true); }

private:
    Image iconImage{this, "iconImage"};
};

}  // namespace velmor
