#pragma once

#include "screens/garage/AlbumItemView.h"

namespace velmor {

/// A cell of the garage picture's choice: an album picture or the default one, marked while it is in use.
class SelectGarageImageItemView : public AlbumItemView {
public:
    void Initialize(const TAlbum& album) override;
    void InitializeDefaultImage();
    /// No uuid stands for the default picture.
    void ConfigurationSelectedImage(const std::optional<QString>& selectedUuid);

private:
    bool IsDefaultImage() const { return !uuid; }
    void IsSelectedImage(bool selected) { Root().Set("marked", selected); }

    std::optional<QString> uuid;
};

}  // namespace velmor
