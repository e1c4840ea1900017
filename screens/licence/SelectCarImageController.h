#pragma once

#include "platform/engine/widgets/List.h"
#include "platform/engine/widgets/Text.h"
#include "screens/licence/GridImageItemView.h"
#include "screens/shell/VelmorSceneController.h"

namespace velmor {

/// The licence editor's picker for a car photo: the album's cut-outs, all on one page.
class SelectCarImageController : public VelmorSceneController<SelectCarImageController> {
    void Start() override;

    Routine Refresh();
    void ShowMaterialViews();
    void SelectedAlbum(const QString& albumUuid);

    Text numberOfImageCount{this, "countText"};
    List<GridImageItemView> itemContainer{this, "rows"};
    Widget noDataText{this, "noDataText"};
    std::vector<TAlbum> albums;
};

}  // namespace velmor
