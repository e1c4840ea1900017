/*
 * Lists a car's favourite and stock titles, and adds, removes or applies the one selected. Start
 * draws the stored list at once, and UpdateTitleList then replaces it with the server's. A tapped
 * row passes through Select, which remembers its title and sets the buttons; a button opens its
 * pop-up through Ask, and the pop-up's answer comes back through Confirm to Send. Send reads
 * selectedTitle only then, so the selection has to last until the command is built.
 */
#include "screens/garage/TitleEditController.h"

#include "framework/popup/TextPopup.h"
#include "framework/text/Localize.h"
#include "model/records/TCarDetail.h"
#include "platform/core/Log.h"
#include "server/Api.h"
#include "server/commands/AddFavoriteTitleApi.h"
#include "server/commands/DeleteFavoriteTitleApi.h"
#include "server/commands/GetTitleListApi.h"
#include "server/commands/ModifyTitleApi.h"

namespace velmor {

namespace {

// Shown beside the count, and also the limit that ConfirmAdd enforces.
constexpr int favoriteTitleMax = 10;
// Serves only the count shown: nothing here refuses a title because the stock is full.
constexpr int stockTitleMax = 10;

}  // namespace

void TitleEditController::Start() {
    VelmorSceneControllerBase::Start();
    for (TitleEditPopup* popup : {&*registerPopup, &*releasePopup, &*changePopup})
        popup->OnConfirm = {this, &TitleEditController::Confirm};
    carId = GetData("car_id", -1);
    currentTitle = FieldOr(TCarDetail::FindById(carId), &TCarDetail::basic_title);
    // A car with no stored list starts with an empty one, so the view can be drawn before the
    // server answers.
    titleList = TTitleList::FindById(carId).value_or(TTitleList{});
    UpdateView();
    // Without a car the player gets only the alert, and no request is sent.
    if (carId == -1)
        TextPopup::Alert(Localize("car_is_not_selected"));
    else
        Run(UpdateTitleList());
}

Routine TitleEditController::UpdateTitleList() {
    // Clears the selection before the wait, so that no button acts on a title from the list about
    // to be replaced.
    Select(nullptr);
    const auto response = co_await Api::CallWithLoading(GetTitleListApi{carId});
    // On failure the titles already shown stay, with none selected.
    if (!ValidateApiResponse(response) || !response.HasData()) co_return;

    titleList = response.data;
    currentTitle = titleList.current_title;
    UpdateView();
}

void TitleEditController::UpdateView() {
    nowTitle.SetText(currentTitle);
    numberOfFavoriteTitle.SetText(Format("{0}/{1}", titleList.favorite_titles.Count(), favoriteTitleMax));
    numberOfStockTitle.SetText(Format("{0}/{1}", titleList.stock_titles.Count(), stockTitleMax));
    ShowTitles(favoriteTitleViews, titleList.favorite_titles, &TitleEditController::SelectedFavoriteTitleView);
    ShowTitles(stockTitleViews, titleList.stock_titles, &TitleEditController::SelectedStockTitleView);
    noFavoriteText.SetActive(favoriteTitleViews.Empty());
    noStockText.SetActive(stockTitleViews.Empty());
}

void TitleEditController::ShowTitles(List<TitleEditListView>& list, const std::vector<QString>& titles,
                                     void (TitleEditController::*selected)(int)) {
    list.Clear();
    for (int index = 0; index < std::ssize(titles); ++index) {
        auto& row = list.Add();
        // The row's position is also its title's index, and it is captured by value for the later
        // tap. The list and its titles must therefore change together.
        row.OnSelect = {this, [this, selected, index] { (this->*selected)(index); }};
        row.Initialize(titles[index]);
    }
}

void TitleEditController::SelectedStockTitleView(int index) {
    Log::Info("SelectedStockTitleView: {0}", index);
    Select(stockTitleViews.All().at(index), titleList.stock_titles.at(index));
}

void TitleEditController::SelectedFavoriteTitleView(int index) {
    Log::Info("SelectedFavoriteTitleView: {0}", index);
    Select(favoriteTitleViews.All().at(index), titleList.favorite_titles.at(index));
}

// The two lists act as one choice: selecting a favourite also switches off a stock row, and the
// other way round. With a null row every toggle is switched off.
void TitleEditController::Select(const TitleEditListView* row, const QString& title) {
    for (const auto* list : {&favoriteTitleViews, &stockTitleViews}) {
        for (TitleEditListView* other : list->All())
            if (other != row) other->Deselect();
    }
    // Set before the header, which compares this title with the favourites and the current title.
    selectedTitle = title;
    SetHeaderStatus(row != nullptr);
}

void TitleEditController::SetHeaderStatus(bool isSelected) {
    initialText.SetActive(!isSelected);
    changeButton.SetActive(isSelected);
    if (isSelected) {
        // Looks the title up by its text, not by the list it was tapped in: a stock title that is
        // already a favourite offers removal.
        EnableAddFavorite(std::ranges::count(titleList.favorite_titles, selectedTitle) == 0);
    } else {
        registerButton.SetActive(false);
        releaseButton.SetActive(false);
    }
    // The title that the car already bears cannot be applied again.
    EnableChangeButton(selectedTitle != currentTitle);
}

void TitleEditController::EnableAddFavorite(bool enable) {
    registerButton.SetActive(enable);
    releaseButton.SetActive(!enable);
}

void TitleEditController::EnableChangeButton(bool enable) {
    changeButton.SetInteractable(enable);
}

void TitleEditController::Ask(TitleEditPopup& popup, TitleEditPopup::TitlePopupType type) {
    popup.Initialize(type, selectedTitle);
    popup.Show();
}

Routine TitleEditController::Confirm(TitleEditPopup::TitlePopupType type) {
    using enum TitleEditPopup::TitlePopupType;
    if (type == FavoriteAdd) return ConfirmAdd();
    if (type == FavoriteDelete) return ConfirmDelete();
    // Any type other than the two above counts as a change.
    return ConfirmChange();
}

template <class Command>
Routine TitleEditController::Send(TitleEditPopup* popup, const char* messageKey, const char* titleKey) {
    // The command copies out what it needs before the reload below clears selectedTitle. After a
    // failure the pop-up stays open and the selection is kept.
    if (!ValidateApiResponse(co_await Api::CallWithLoading(Command{carId, selectedTitle}))) co_return;

    popup->Close();
    // The reload comes first: only a message shown after its overlay can be answered while that is up.
    Run(UpdateTitleList());
    TextPopup::Alert(Localize(messageKey), Localize(titleKey));
}

Routine TitleEditController::ConfirmAdd() {
    // With 10 favourites the player gets an error and nothing is sent; with 9 the command goes
    // out.
    if (titleList.favorite_titles.Count() >= favoriteTitleMax)
        TextPopup::Alert(Localize("favorite_frame_full"), Localize("favorite_registration_error"));
    else
        co_await Send<AddFavoriteTitleApi>(&*registerPopup, "favorite_registered", "favorite_registration_completed");
}

Routine TitleEditController::ConfirmDelete() {
    return Send<DeleteFavoriteTitleApi>(&*releasePopup, "favorite_release", "favorite_release_completed");
}

Routine TitleEditController::ConfirmChange() {
    return Send<ModifyTitleApi>(&*changePopup, "changed_title", "mounting_complete");
}

}  // namespace velmor
