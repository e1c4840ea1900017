/*
 * Draws a category as a row whose root widget is itself the button that opens it.
 */
#pragma once

#include "model/UserBasic.h"
#include "model/master/MBgmCategory.h"
#include "platform/engine/widgets/Button.h"
#include "platform/engine/widgets/Image.h"
#include "screens/home/menu/BgmChoice.h"

namespace velmor {

/// One music category, marked as new until it has been opened.
class SelectBgmCategoryItemView : public Component {
public:
    void Initialize(const MBgmCategory& bgmCategory, Callback<> onSelect) {
        const auto row = Root().As<Button>();
        row.SetText(bgmCategory.name);
        row.AddListener(std::move(onSelect));
        thumbnailImage.SetSprite(BgmChoice::Jacket(bgmCategory.id));
        // Decided once, when the row is filled. `BgmDetailController` records the opening, so the
        // mark is gone when the list is next built.
        newImage.SetActive(!UserBasic::IsShowCategoryBgmId(bgmCategory.id));
    }

private:
    Image thumbnailImage{this, "thumbnailImage"};
    Widget newImage{this, "newImage"};
};

}  // namespace velmor
