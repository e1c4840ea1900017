#pragma once

#include <optional>

#include "standin/pages/Page.h"

namespace standin {

/// The game's official site with its catalogues; none for any other address.
std::optional<Page> OfficialPage(const HttpRequest& request, Language language);

}  // namespace standin
