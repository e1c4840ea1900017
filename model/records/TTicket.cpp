/*
 * Names a ticket kind by its place in the key list, which must follow `TicketType`, and formats
 * the expiry date, where zero or less gives an empty text.
 */
#include "model/records/TTicket.h"

#include "framework/util/DateTimeUtil.h"
#include "model/RecordFormat.h"

namespace velmor {

QString TTicket::GetTicktName(TicketType type) {
    return RecordFormat::LocalizeNth(
        static_cast<int>(type), {"name_change_ticket", "continue_ticket", "fulltune_car_ticket", "haisya_card_ticket",
                                 "mile_ticket", "bgm_ticket"});
}

QString TTicket::ExpirationDate() const {
    return expiration_date > 0 ? DateTimeUtil::FromUnixTime(expiration_date).toString("yyyy/M/d") : QString();
}

}  // namespace velmor
