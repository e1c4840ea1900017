#pragma once

#include "framework/popup/InteractivePopupBase.h"
#include "platform/engine/widgets/Text.h"

namespace velmor {

/// An answered pop-up with a title, a message and an optional attention line. It never hides other pop-ups.
class MessagePopup : public InteractivePopup {
public:
    using InteractivePopup::Show;

    State Show(const QString& message, const QString& title, ButtonType type = ButtonType::Ok,
               const QString& yesString = "YES", const QString& noString = "NO",
               int buttonFontSize = defaultButtonFontSize);
    State Show(const QString& message, const QString& title, const QString& attention, ButtonType type,
               const QString& yesString = "YES", const QString& noString = "NO",
               int buttonFontSize = defaultButtonFontSize);

    /// Centred again by every showing.
    Text messageField{this, "messageField"};

private:
    Text titleField{this, "titleField"};
    Text attentionField{this, "attentionField", Presence::Optional};
};

template <class T>
using TextPopupBase = CanvasSingleton<T, MessagePopup>;

}  // namespace velmor
