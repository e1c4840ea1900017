#pragma once

#include "server/ApiCommand.h"

namespace velmor {

struct UseCampaignTicketData {};

/// Takes a campaign's reward.
class UseCampaignTicketApi : public UpdateApiBase<UseCampaignTicketData> {
public:
    explicit UseCampaignTicketApi(ApiId campaignId) : UpdateApiBase("UseCampaignTicket") {
        Parameter("campaign_id", campaignId);
    }
};

}  // namespace velmor
