#pragma once

#include "server/ApiCommand.h"

namespace velmor {

struct GetZelvatagCard {
    QString access_code;
    VELMOR_FIELDS(access_code)
};

struct GetRegisteredHlCardsData {
    OptionalList<GetZelvatagCard> hl_cards;
    VELMOR_FIELDS(hl_cards)
};

/// Lists the arcade cards of the linked maker account.
class GetRegisteredHlCardsApi : public AuthenticateApiBase<GetRegisteredHlCardsData> {
public:
    GetRegisteredHlCardsApi() : AuthenticateApiBase("GetRegisteredHlCards") {}
};

}  // namespace velmor
