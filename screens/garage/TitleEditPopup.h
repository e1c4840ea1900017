#pragma once

#include "framework/popup/PopupManager.h"
#include "platform/engine/widgets/Text.h"

namespace velmor {

/// Asks before something is done with a title. It stays open until its owner has done that.
class TitleEditPopup : public PopupManager {
public:
    void Ask(const QString& title, Callback<> onConfirm) {
        titleText.SetText(title);
        confirm = std::move(onConfirm);
        Show();
    }

private:
    void SelectedConfirmButton() { confirm(); }

    Text titleText{this, "carTitle"};
    Button confirmButton{this, "confirmButton", &TitleEditPopup::SelectedConfirmButton};
    Callback<> confirm;
};

}  // namespace velmor
