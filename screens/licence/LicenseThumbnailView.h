#pragma once

#include "platform/engine/Child.h"
#include "platform/engine/widgets/Button.h"
#include "screens/garage/CarRankView.h"

namespace velmor {

/// A layer of the licence in small: its picture, its title or the car's name, or a plus while it is empty.
class LicenseThumbnailView : public Component {
public:
    /// Every tap is reported, also one on the selected thumbnail.
    void OnTap(Callback<> handler) { toggle.AddListener(std::move(handler)); }
    bool IsSelected() const { return toggle.Get("marked").toBool(); }
    void SetSelected(bool isSelected) { toggle.Set("marked", isSelected); }
    bool IsEmptyParts() const { return addImage.IsActive(); }

    void SetImage(const Sprite& sprite);
    void SetTitle();
    void SetCarNameAndRank(const QString& name, int level);
    void RemoveThumbnail() { Wipe(true); }

private:
    void Wipe(bool staysEmpty);

    Button toggle{this, "toggle"};
    Image thumbnailImage{this, "thumbnailImage"};
    Widget addImage{this, "addImage"};
    Widget title{this, "title"};
    Text carName{this, "carName"};
    Child<CarRankView> rankView{this, "rankView"};
};

}  // namespace velmor
