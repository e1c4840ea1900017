/*
 * Fetches the album list when the screen starts, then sets up the pager and draws the current page
 * as cells. A tap on a cell opens the shared picture pop-up.
 */
#include "screens/garage/AlbumController.h"

#include "framework/popup/TextPopup.h"
#include "framework/text/Localize.h"
#include "screens/garage/AlbumItemView.h"
#include "server/Api.h"
#include "server/commands/GetAlbumListApi.h"

namespace velmor {

void AlbumController::Start() {
    AlbumScreen::Start();
    Run(Refresh());
}

Routine AlbumController::Refresh() {
    const auto response = co_await Api::CallWithLoading(GetAlbumListApi{GetAlbumListApi::ImageType::JPEG});
    // After a failure the list stays as it was, empty on a first visit, and the page is still
    // drawn.
    if (ValidateApiResponse(response)) albumList = response.data.albums;
    SetupPager(albumList.size());
    UpdateView();
}

void AlbumController::UpdateView() {
    AlbumScreen::UpdateView();
    for (const TAlbum& album : CurrentPage(albumList)) {
        auto& cell = itemContainer.Add<AlbumItemView>();
        cell.OnSelect = {this, [this, album] { ShowAlbum(album); }};
        cell.Initialize(album);
    }
    // Goes by the whole list, not by the current page.
    noDataText.SetActive(albumList.empty());
}

void AlbumController::InformationButtonHandler() {
    TextPopup::Alert(Localize("album_information_message"), Localize("album_information_title"));
}

}  // namespace velmor
