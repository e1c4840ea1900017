#pragma once

#include <QString>

/// Where each service lives below the server's address.
namespace standin::Addresses {

inline const QString Api = "/api";
inline const QString Assets = "/asset/";
inline const QString Pictures = "/img/";
inline const QString Tiles = "/tiles/";
inline const QString TextDetection = "/text/";
inline const QString OfficialSite = "/official/jp/";
inline const QString AccountSite = "/account/";
inline const QString CorporateSite = "/maker/";
inline const QString LegalNotice = "/maker/legal/";
inline const QString Faq = "/support/faq/";
inline const QString Contact = "/support/contact/";

// Pages that answers point to. Anything may follow these.
inline const QString News = "/official/jp/news/";
inline const QString Vote = "/official/jp/vote/";
inline const QString Campaign = "/official/jp/campaign/";
inline const QString Questionnaire = "/official/jp/questionnaire/";
inline const QString AppStore = "/store/";

}  // namespace standin::Addresses
