#pragma once

#include "framework/loaders/RemoteImage.h"
#include "model/records/TAlbum.h"
#include "platform/engine/widgets/Button.h"
#include "platform/engine/widgets/Text.h"

namespace velmor {

/// A cell of the album: a picture, its date and how long the server keeps it. Each cell is initialised once.
class AlbumItemView : public Component {
public:
    virtual void Initialize(const TAlbum& album);

    Callback<> OnSelect;

protected:
    Text dateTextField{this, "dateTextField"};
    Text timeLimitTextField{this, "timeLimitTextField"};
    Widget timeLimitLabel{this, "timeLimitLabel"};

private:
    Button cellButton{this, "cellButton", [this] { OnSelect(); }};
    Widget expire{this, "expire"};
    RemoteImage image{this, "image"};
};

}  // namespace velmor
