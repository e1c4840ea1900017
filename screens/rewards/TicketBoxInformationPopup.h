#pragma once

#include "framework/popup/PopupBase.h"
#include "model/types/TicketType.h"
#include "platform/engine/widgets/ScrollView.h"
#include "platform/engine/widgets/Text.h"

namespace velmor {

/// Explains what a kind of ticket is good for.
class TicketBoxInformationPopup : public PopupBase<TicketBoxInformationPopup> {
public:
    /// An unknown kind leaves the texts as they are.
    void Initialize(TicketType type);

private:
    void OnDisable() override { body.ScrollToTop(); }

    Text headerText{this, "titleField"};
    Text contentText{this, "contentText"};
    ScrollView body{this, "body"};
};

}  // namespace velmor
