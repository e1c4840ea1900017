/*
 * Fetches the album and the car list together, then builds one cell for each album picture.
 * Nothing is shown from storage first, so the cells wait for the answers. A tap hands the
 * picture's id over through the scene data and closes the picker.
 */
#include "screens/licence/SelectCarImageController.h"

#include "screens/licence/LicenseSelection.h"
#include "server/Api.h"
#include "server/commands/GetAlbumListApi.h"
#include "server/commands/GetCarListApi.h"

namespace velmor {

void SelectCarImageController::Start() {
    VelmorSceneControllerBase::Start();
    Run(Refresh());
}

Routine SelectCarImageController::Refresh() {
    // Only the albums are kept in this object, since the cells are built from them.
    const auto keepAlbums = [this](const ApiResponse<GetAlbumListData>& response) { albums = response.data.albums; };
    // The editor looks the photo's car up among the stored ones, for its name, class and title.
    ValidateApiResponse(co_await Api::CallWithLoading(
        GetAlbumListApi(GetAlbumListApi::ImageType::PNG).Then({this, keepAlbums}), GetCarListApi{}));
    ShowMaterialViews();
}

void SelectCarImageController::ShowMaterialViews() {
    // Padded to two digits: 7 shows as "07", while 123 keeps all three.
    numberOfImageCount.SetText(Format("{0:D2}", albums.size()));
    for (const TAlbum& album : albums) {
        auto& cell = itemContainer.Add();
        cell.OnSelectAlbumCallback = {this, &SelectCarImageController::SelectedAlbum};
        cell.Initialize(album);
    }
    noDataText.SetActive(albums.empty());
}

void SelectCarImageController::SelectedAlbum(const QString& albumUuid) {
    SetData(LicenseSelection::CarUuidKey, albumUuid);
    VelmorSceneLoader::UnloadScene(SceneName());
}

}  // namespace velmor
