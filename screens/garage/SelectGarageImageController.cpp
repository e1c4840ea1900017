/*
 * Lists a car's album pictures behind an entry for the default one, and changes the garage picture
 * on the server. Start reads the car, Refresh fetches the album and the current choice, and
 * UpdateView draws one page of cells. A tap on a picture opens it with SetGarageAlbum as its
 * action, while a tap on the default entry goes straight to DeleteGarageImage. Both ask first and
 * end in CompletedSelectGarageImage, which marks the cells anew without another fetch.
 */
#include "screens/garage/SelectGarageImageController.h"

#include "framework/popup/TextPopup.h"
#include "framework/text/Localize.h"
#include "model/records/TCarDetail.h"
#include "server/Api.h"
#include "server/commands/DeleteGarageImageApi.h"
#include "server/commands/GetAlbumListApi.h"
#include "server/commands/SetGarageImageApi.h"

namespace velmor {

namespace {

// The callers await the state returned and go on only after a yes.
PopupState Confirm(const QString& question, const QString& attention = {}) {
    return TextPopup::Instance().Show(question, Localize("garage_set_confirm"), attention, ButtonType::CustomYesNo,
                                      Localize("set_up"), Localize("cancel"));
}

}  // namespace

void SelectGarageImageController::Start() {
    AlbumScreen::Start();
    carId = GetTargetedData("car_id", -1);
    Run(Refresh());
}

Routine SelectGarageImageController::Refresh() {
    const auto response = co_await Api::CallWithLoading(GetAlbumListApi{carId, GetAlbumListApi::ImageType::JPEG});
    const auto& photos = response.data.albums;
    if (ValidateApiResponse(response)) {
        // The default picture takes the first place, so 3 photos make 4 entries for the pager
        // while the count below reads "03". After a failed call the list stays empty, without even
        // the default entry, and noDataText appears.
        albumList = {std::nullopt};
        albumList.insert(albumList.end(), photos.begin(), photos.end());
        // If the car is not stored or has no garage picture, selectedUuid stays none, which marks
        // the default cell.
        if (const auto car = TCarDetail::FindById(carId); car && car->HasGarageImage())
            selectedUuid = response.data.SelectedGarageUUid(carId);
    }
    SetupPager(albumList.size());
    photoCount.SetText(Format("{0:D2}", photos.size()));
    UpdateView();
}

void SelectGarageImageController::UpdateView() {
    AlbumScreen::UpdateView();
    // Drops the references to the cells of the page before, so that later marking reaches only the
    // cells now shown.
    itemViews.clear();
    for (const auto& album : CurrentPage(albumList)) {
        auto& cell = itemContainer.Add<SelectGarageImageItemView>();
        // Captures a copy of the entry, so the tap does not depend on a reference into the list.
        cell.OnSelect = {this, [this, album] { SelectAlbum(album); }};
        if (album)
            cell.Initialize(*album);
        else
            cell.InitializeDefaultImage();
        cell.ConfigurationSelectedImage(selectedUuid);
        itemViews.emplace_back(&cell);
    }
    noDataText.SetActive(albumList.empty());
}

void SelectGarageImageController::SelectAlbum(const std::optional<TAlbum>& album) {
    if (album)
        ShowAlbum(*album, {this, [this, photo = *album] { return SetGarageAlbum(photo); }});
    else
        Run(DeleteGarageImage());
}

// Takes the album by value: the coroutine keeps its own copy while it waits for the answer and the
// server, whatever becomes of the caller's.
Routine SelectGarageImageController::SetGarageAlbum(TAlbum album) {
    if (!(co_await Confirm(Localize("set_image_in_garage_question"), Localize("garage_warning"))).IsYes()) co_return;
    if (ValidateApiResponse(co_await Api::CallWithLoading(SetGarageImageApi{album.car_id, album.uuid})))
        CompletedSelectGarageImage(album.uuid);
}

Routine SelectGarageImageController::DeleteGarageImage() {
    if (!(co_await Confirm(Localize("set_default_image_in_garage_question"))).IsYes()) co_return;
    if (ValidateApiResponse(co_await Api::CallWithLoading(DeleteGarageImageApi{carId})))
        CompletedSelectGarageImage(std::nullopt);
}

void SelectGarageImageController::CompletedSelectGarageImage(std::optional<QString> uuid) {
    selectedUuid = std::move(uuid);
    // Every cell is told, so the old mark goes as the new one appears.
    for (const auto& cell : itemViews) cell->ConfigurationSelectedImage(selectedUuid);
    TextPopup::Alert(Localize("set_image_in_garage"), Localize("garage_set_complete"))
        .YES({&*albumPopup, &AlbumDetailPopup::Close});
}

}  // namespace velmor
