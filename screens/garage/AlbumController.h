#pragma once

#include "screens/garage/AlbumBaseController.h"

namespace velmor {

/// The pictures of the player's cars that the server keeps, fetched on every visit.
class AlbumController : public AlbumBaseController<AlbumController> {
    void Start() override;
    void UpdateView() override;

    Routine Refresh();
    static void InformationButtonHandler();

    Button informationButton{this, "informationButton", &AlbumController::InformationButtonHandler};
    std::vector<TAlbum> albumList;
};

}  // namespace velmor
