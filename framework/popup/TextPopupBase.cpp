#include "framework/popup/TextPopupBase.h"

namespace velmor {

PopupState MessagePopup::Show(const QString& message, const QString& title, ButtonType type, const QString& yesString,
                              const QString& noString, int buttonFontSize) {
    return Show(message, title, {}, type, yesString, noString, buttonFontSize);
}

PopupState MessagePopup::Show(const QString& message, const QString& title, const QString& attention, ButtonType type,
                              const QString& yesString, const QString& noString, int buttonFontSize) {
    // The answer to the previous message may show one of its own, which this one then replaces.
    CompletePendingClose();
    attentionField.SetActive(!attention.isEmpty());
    attentionField.SetText(attention);
    messageField.SetText(message);
    messageField.SetAlignment(Text::Alignment::Center);
    titleField.SetText(title);
    return InteractivePopup::Show(true, type, yesString, noString, buttonFontSize);
}

}  // namespace velmor
