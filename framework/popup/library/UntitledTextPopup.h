#pragma once

#include "framework/popup/TextPopupBase.h"

namespace velmor {

/// Shows a text pop-up without a title, any custom captions at the standard size.
inline PopupState Show(MessagePopup& popup, const QString& message, ButtonType type = ButtonType::Ok,
                       const QString& yesString = "YES", const QString& noString = "NO") {
    return popup.Show(message, QString(), type, yesString, noString, InteractivePopup::defaultButtonFontSize);
}

}  // namespace velmor
