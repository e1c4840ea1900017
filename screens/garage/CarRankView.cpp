/*
 * Draws a level as a background with either a text picture or a plain name on it.
 */
#include "screens/garage/CarRankView.h"

#include "model/master/MLevel.h"

namespace velmor {

void CarRankView::Initialize(int level) {
    // One of the two is filled below, so the other would keep the previous level's content without
    // this.
    Reset();
    if (level <= 0) return;

    rankBgImage.SetSprite(Sprite::TryLoad(MLevel::GetLevelBgResourceFilePath(level)));
    if (MLevel::GetHasTextImage(level))
        rankTextImage.SetSprite(Sprite::TryLoad(MLevel::GetLevelTextResourceFilePath(level)));
    else
        rankText.SetText(MLevel::GetLevelName(level));
}

void CarRankView::Reset() {
    rankText.SetText({});
    rankTextImage.Clear();
    rankBgImage.Clear();
}

}  // namespace velmor
