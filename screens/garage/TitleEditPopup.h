#pragma once

#include "framework/popup/PopupManager.h"
#include "platform/engine/widgets/Text.h"

namespace velmor {

/// Asks before something is done with a title. It stays open until its owner has done that.
class TitleEditPopup : public PopupManager {
public:
    /// What the pop-up asks about.
    enum class TitlePopupType { FavoriteAdd, FavoriteDelete, Change };

    void Initialize(TitlePopupType type, const QString& title) {
        popupType = type;
        titleText.SetText(title);
    }

    /// The confirm button: learns what was asked.
    Callback<TitlePopupType> OnConfirm;

private:
    void SelectedConfirmButton() { OnConfirm(popupType); }

    Text titleText{this, "carTitle"};
    Button confirmButton{this, "confirmButton", &TitleEditPopup::SelectedConfirmButton};
    TitlePopupType popupType = TitlePopupType::FavoriteAdd;
};

}  // namespace velmor
