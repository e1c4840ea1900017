#pragma once

#include "framework/popup/TextPopupBase.h"

namespace velmor {

/// The app-wide message box. There is one, so a new message replaces an unanswered one.
class TextPopup : public TextPopupBase<TextPopup> {
public:
    /// A message with an OK button.
    static State Alert(const QString& message, const QString& title = "Error") {
        return Instance().Show(message, title);
    }

    /// A question with two captioned buttons.
    static State Ask(const QString& message, const QString& title, const QString& yes, const QString& no) {
        return Instance().Show(message, title, ButtonType::CustomYesNo, yes, no);
    }
};

}  // namespace velmor
