/*
 * Writes the campaign's expiry and its receipt period as local times, and keeps the page address
 * for the banner. `Initialize` must run before a tap on the banner has an address to open.
 */
#include "screens/rewards/CampaignUpperView.h"

#include <QLocale>

#include "framework/text/Localize.h"
#include "model/RecordFormat.h"
#include "screens/shell/StandardDialogs.h"

namespace velmor {
namespace {

/// The days of the week are named in Japanese in every language.
QString FormatDate(quint32 unixTime, const QString& pattern) {
    // The locale is fixed here because `ddd` in the pattern takes the name of the day from it.
    return QLocale(QStringLiteral("ja-JP")).toString(RecordFormat::LocalTime(unixTime), pattern);
}

}  // namespace

void CampaignUpperView::Initialize(const GetCampaignData& campaign) {
    const QString deadline = "MM/dd(ddd) HH:mm";
    url = campaign.campaign_url;
    expirationDateText.SetText(LocalizeFormat("expiration_date", FormatDate(campaign.expiration_close_at, deadline)));
    // The start of the receipt period carries the year but no time of day; its end carries the
    // time but no year.
    couponReceiptDateText.SetText(LocalizeFormat("coupon_receipt_date",
                                                 FormatDate(campaign.coupon_receipt_start_at, "yyyy/MM/dd(ddd)"),
                                                 FormatDate(campaign.coupon_receipt_close_at, deadline)));
}

void CampaignUpperView::BannerButtonHandler() {
    StandardDialogs::ExternalBrowser(url);
}

}  // namespace velmor
