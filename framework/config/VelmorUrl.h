#pragma once

#include <QString>

/// The web pages that the app opens, on the hosts of the installed `Settings`.
namespace velmor::VelmorUrl {

enum class HlidLoginType { Relate, Migrate, PaymentSuccess, PaymentCancel, PaymentError, PaymentCallback };

// The game's official site.
QString VelmorTopPage();
QString CarPage();
QString CoursePage();
QString ItemListPage();
QString BgmPage();
QString OpinionPage();
QString StoreLocation();
inline QString twitterPage() {
    return {};
}

// The maker's sites.
QString HarrowlindeIdWeb();
QString TokusyouhouPage();
QString FAQ();
QString Contant();
QString TermsPage();
QString PrivacyPage();
QString PrivacyOption();

/// Where the account service sends the web view when it has finished; empty for an unknown type.
QString AppServerRedirectPage(HlidLoginType loginType);
/// These two carry the token: never log them.
QString HarrowlindeIdSignupPage(const QString& token);
QString HarrowlindeIdLoginPage(const QString& token, HlidLoginType loginType);

}  // namespace velmor::VelmorUrl
