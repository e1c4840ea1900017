/*
 * Shows a title as its name and any other prize as an image loaded by category and item id,
 * clearing or hiding the part not used.
 */
#include "screens/scratch/ScratchPrizeView.h"

namespace velmor {

void ScratchPrizeView::Initialize(const MScratchItem& item) {
    const bool isTitle = item.category == ScratcCategory::Title;
    titleText.SetText(isTitle ? item.name : QString());
    itemImage.SetActive(!isTitle);
    if (!isTitle) itemImage.Load(ResourceManager::LoadScratchItemImage(static_cast<int>(item.category), item.itemId));
}

}  // namespace velmor
