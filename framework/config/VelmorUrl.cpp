/*
 * Builds web addresses from the hosts held in the current Settings and in VelmorConfig. Pages of
 * the official site are fixed paths behind the top page. Account and privacy pages go through
 * ClientPage, which adds the client id, and sign-up and login go on through AccountPage, which
 * adds the scope and the address to return to. No address is kept between calls, so a change of
 * settings shows in the next one.
 */
#include "framework/config/VelmorUrl.h"

#include "framework/config/BaseConfig.h"
#include "framework/config/Settings.h"
#include "framework/config/VelmorConfig.h"
#include "framework/util/UrlUtil.h"

namespace velmor::VelmorUrl {
namespace {

QString SupportPage(const QString& page) {
    return UrlUtil::AppendParam(page, "language", "ja");
}

QString ClientPage(const QString& site, const QString& path) {
    return UrlUtil::AppendParam(UrlUtil::Below(site, path), "client_id", VelmorConfig::HarrowlindeIdclientId);
}

// The token travels inside the redirect_uri value rather than as a parameter of the account page
// itself. For Relate that value is the app server's address followed by
// "/hlid_login/accepted?token=" and the token.
QString AccountPage(const QString& site, const QString& path, const QString& token, HlidLoginType loginType) {
    const QString page = UrlUtil::AppendParam(ClientPage(site, path), "scope", Settings::Current().accountScope);
    return UrlUtil::AppendParam(page, "redirect_uri", AppServerRedirectPage(loginType) + "?token=" + token);
}

}  // namespace

QString VelmorTopPage() {
    return UrlUtil::Below(Settings::Current().officialSite);
}

// This page and its siblings append a bare path, so they rely on VelmorTopPage ending in a slash.
QString CarPage() {
    return VelmorTopPage() + "system/car/";
}

QString CoursePage() {
    return VelmorTopPage() + "system/course/";
}

QString ItemListPage() {
    return VelmorTopPage() + "terminal/dressup/";
}

QString BgmPage() {
    return VelmorTopPage() + "bgm/";
}

QString OpinionPage() {
    return VelmorTopPage() + "opinion/";
}

QString StoreLocation() {
    return VelmorTopPage() + "locations/";
}

QString HarrowlindeIdWeb() {
    return UrlUtil::Below(Settings::Current().accountSite);
}

QString TokusyouhouPage() {
    return Settings::Current().legalNoticePage;
}

QString FAQ() {
    return SupportPage(Settings::Current().faqPage);
}

QString Contant() {
    return SupportPage(Settings::Current().contactPage);
}

QString TermsPage() {
    return ClientPage(HarrowlindeIdWeb(), "terms.html");
}

QString PrivacyPage() {
    return ClientPage(Settings::Current().corporateSite, "privacy/");
}

QString PrivacyOption() {
    return ClientPage(HarrowlindeIdWeb(), "account.html");
}

QString AppServerRedirectPage(HlidLoginType loginType) {
    const QString server = VelmorConfig::AppServer();
    switch (loginType) {
        case HlidLoginType::Relate: return server + "/hlid_login/accepted";
        case HlidLoginType::Migrate: return server + "/hlid_login/handover_accepted";
        case HlidLoginType::PaymentSuccess: return server + "/payment/succeeded";
        case HlidLoginType::PaymentCancel: return server + "/payment/canceled";
        case HlidLoginType::PaymentError: return server + "/payment/error";
        case HlidLoginType::PaymentCallback: return server + "/payment/completed";
    }
    // Reached only by a value outside the enumerators, such as one cast from a number.
    return {};
}

QString HarrowlindeIdSignupPage(const QString& token) {
    const Settings& settings = Settings::Current();
    // Both conditions must hold: production ignores a staging server that is set, and a test build
    // without one uses the normal sign-up server.
    const bool isStaged = !BaseConfig::IsProduction() && !settings.stagingSignUpServer.isEmpty();
    const QString& site = isStaged ? settings.stagingSignUpServer : settings.accountSignUpServer;
    return AccountPage(site, "signup.html", token, HlidLoginType::Relate);
}

QString HarrowlindeIdLoginPage(const QString& token, HlidLoginType loginType) {
    return AccountPage(VelmorConfig::HarrowlindeIdDomain(), "v2/oauth2/auth", token, loginType);
}

}  // namespace velmor::VelmorUrl
