/*
 * Fills one row of the ticket history from a record: name, count, local time and a picture that a
 * task supplies.
 */
#pragma once

#include "framework/loaders/RemoteImage.h"
#include "model/records/TTicket.h"
#include "model/records/TTicketHistory.h"
#include "platform/core/Format.h"
#include "platform/engine/widgets/Text.h"
#include "screens/rewards/TicketPicture.h"

namespace velmor {

/// One entry of the ticket history.
class TicketHistoryView : public Component {
public:
    void Initialize(const TTicketHistory& tHistory) {
        nameTextField.SetText(TTicket::GetTicktName(tHistory.ticket_type));
        // Short counts are padded with zeros to four digits: 7 becomes 0007, while 12345 keeps its
        // five.
        countTextField.SetText(Format("{0:D4}", tHistory.count));
        dateTextField.SetText(tHistory.LocalDateTime().toString("yyyy/MM/dd HH:mm"));
        // A type without a picture makes the task yield an empty sprite.
        image.Load(LoadTicketThumbnail(tHistory.ticket_type));
    }

private:
    RemoteImage image{this, "image"};
    Text nameTextField{this, "nameTextField"};
    Text countTextField{this, "countTextField"};
    Text dateTextField{this, "dateTextField"};
};

}  // namespace velmor
