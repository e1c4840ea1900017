#pragma once

#include "platform/engine/widgets/Button.h"
#include "platform/engine/widgets/Text.h"
#include "server/commands/GetCampaignApi.h"

namespace velmor {

/// The campaign's dates, under a banner that leads to its web page.
class CampaignUpperView : public Component {
public:
    void Initialize(const GetCampaignData& campaign);

private:
    void BannerButtonHandler();

    Text expirationDateText{this, "expirationDateText"};
    Text couponReceiptDateText{this, "couponReceiptDateText"};
    Button bannerButton{this, "bannerButton", &CampaignUpperView::BannerButtonHandler};
    QString url;
};

}  // namespace velmor
