#pragma once

#include "standin/pages/Page.h"

namespace standin {

/// The pages that are only read: the game's official site and the maker's terms, policies and support. Any other
/// address gets a page that says so, with HTTP 404.
HttpResponse ServeSite(const HttpRequest& request, Language language);

}  // namespace standin
