/*
 * Holds the widgets and the state through which a car's titles are chosen and changed. Three
 * buttons open three pop-ups by way of Ask, and all of these answer to Confirm, which tells them
 * apart by type alone. The car, its lists, the current title and the selected one are members
 * because they must outlast single taps and requests.
 */
#pragma once

#include "model/records/TTitleList.h"
#include "platform/engine/Child.h"
#include "platform/engine/widgets/List.h"
#include "screens/garage/TitleEditListView.h"
#include "screens/garage/TitleEditPopup.h"
#include "screens/shell/VelmorSceneController.h"

namespace velmor {

/// Changes the title that a car bears, and keeps its favourite ones. Every change is followed by a fresh list.
class TitleEditController : public VelmorSceneController<TitleEditController> {
    void Start() override;

    Routine UpdateTitleList();
    void UpdateView();
    // Fills either list; selected is the handler that receives the index of a tapped row.
    void ShowTitles(List<TitleEditListView>& list, const std::vector<QString>& titles,
                    void (TitleEditController::*selected)(int));
    void SelectedStockTitleView(int index);
    void SelectedFavoriteTitleView(int index);
    /// No row clears the selection.
    void Select(const TitleEditListView* row, const QString& title = {});
    /// What the lower view offers for the title selected.
    void SetHeaderStatus(bool isSelected);
    /// Offers adding the title to the favourites, or else removing it.
    void EnableAddFavorite(bool enable);
    void EnableChangeButton(bool enable);

    void AddButtonHandler() { Ask(*registerPopup, TitleEditPopup::TitlePopupType::FavoriteAdd); }
    void DeleteButtonHandler() { Ask(*releasePopup, TitleEditPopup::TitlePopupType::FavoriteDelete); }
    void ChangeButtonHandler() { Ask(*changePopup, TitleEditPopup::TitlePopupType::Change); }
    // Hands the pop-up the title selected at that moment, then shows it.
    void Ask(TitleEditPopup& popup, TitleEditPopup::TitlePopupType type);
    Routine Confirm(TitleEditPopup::TitlePopupType type);

    Routine ConfirmAdd();
    Routine ConfirmDelete();
    Routine ConfirmChange();
    // Command is built from carId and selectedTitle. On success popup is closed, and the keys name
    // the text and the heading of the message that follows. The body is in the source file, so it
    // can be instantiated only there.
    template <class Command>
    Routine Send(TitleEditPopup* popup, const char* messageKey, const char* titleKey);

    Text nowTitle{this, "nowTitle"};
    Text numberOfFavoriteTitle{this, "numberOfFavoriteTitle"};
    Text numberOfStockTitle{this, "numberOfStockTitle"};
    List<TitleEditListView> favoriteTitleViews{this, "favorites"};
    List<TitleEditListView> stockTitleViews{this, "stock"};
    Widget noFavoriteText{this, "noFavoriteText"};
    Widget noStockText{this, "noStockText"};

    // The type given to Ask must fit the pop-up, since the type alone picks the command sent.
    Child<TitleEditPopup> registerPopup{this, "registerPopup"};
    Child<TitleEditPopup> releasePopup{this, "releasePopup"};
    Child<TitleEditPopup> changePopup{this, "changePopup"};

    Widget initialText{this, "initialText"};
    Button registerButton{this, "registerButton", &TitleEditController::AddButtonHandler};
    Button releaseButton{this, "releaseButton", &TitleEditController::DeleteButtonHandler};
    Button changeButton{this, "changeButton", &TitleEditController::ChangeButtonHandler};

    // Stays -1 when the scene was given no car.
    int carId = -1;
    // Rows refer to its titles by index, so replacing it calls for UpdateView straight after.
    TTitleList titleList;
    // Comes from the stored car detail at first, and from the server's list once that arrives.
    QString currentTitle;
    // Empty while no row is selected.
    QString selectedTitle;
};

}  // namespace velmor
