#pragma once

#include "framework/popup/InteractivePopupBase.h"
#include "platform/engine/widgets/Image.h"
#include "platform/engine/widgets/Text.h"
#include "server/commands/PresentItemApi.h"

namespace velmor {

/// One present: a ticket that the server has handed out.
class PresentItemPopup : public InteractivePopupBase<PresentItemPopup> {
public:
    /// While more presents follow there is only OK; on the last one, yes means the ticket box.
    State ShowPresentItem(bool isNext);
    /// A present of an unknown type leaves the title and the picture as they are.
    void Initialize(const PItemData& present);

private:
    Routine LoadTicketImage(QString fileName);

    Text title{this, "ticketTitle"};
    Text count{this, "countText"};
    Image image{this, "ticketImage"};
    Text description{this, "descriptionText"};
    RoutineHandle imageLoad;
};

}  // namespace velmor
