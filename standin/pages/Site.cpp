/*
 * Offers the request to the official pages, the maker's pages and the notices in that order, and
 * answers with the first page given. The root address redirects to the official site, and a
 * request that none of them takes ends in a 404 page.
 */
#include "standin/pages/Site.h"

#include "standin/Addresses.h"
#include "standin/pages/MakerPages.h"
#include "standin/pages/NoticePages.h"
#include "standin/pages/OfficialPages.h"

namespace standin {

HttpResponse ServeSite(const HttpRequest& request, Language say) {
    if (request.path == "/") return HttpResponse::Redirect(Addresses::OfficialSite);
    if (const auto page = OfficialPage(request, say)) return page->Response();
    if (const auto page = MakerPage(request, say)) return page->Response();
    if (const auto page = NoticePage(request, say)) return page->Response();
    return Page(say, Page::Brand::Game, say("ページが見つかりません", "Page not found"))
        .Lead(say("この先は通行止めです。", "This road is closed."))
        .Link(say("公式サイトへ", "Go to the official site"), Addresses::OfficialSite)
        .Response(404);
}

}  // namespace standin
