#pragma once

#include "model/types/TicketType.h"
#include "server/ApiCommand.h"
#include "server/records/MileCompensation.h"

namespace velmor {

struct UseTicketData {
    OptionalList<MileCompensation> compensations;
    VELMOR_FIELDS(compensations)
};

/// Spends a ticket, or sends it to the arcade.
class UseTicketApi : public UpdateApiBase<UseTicketData> {
public:
    explicit UseTicketApi(TicketType type) : UpdateApiBase("UseTicket") { Parameter("type", type); }

    /// The car -1 and an empty name are left out.
    UseTicketApi(TicketType type, ApiId carId, const QString& carName) : UseTicketApi(type) {
        OptionalParameter("car_id", carId);
        OptionalParameter("name", carName);
    }

    explicit UseTicketApi(ApiId bgmId) : UseTicketApi(TicketType::Bgm) { Parameter("bgm_id", bgmId); }
};

}  // namespace velmor
