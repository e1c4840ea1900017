#pragma once

#include <optional>

#include "standin/pages/Page.h"

namespace standin {

/// The maker's terms, policies, account information and support; none for any other address.
std::optional<Page> MakerPage(const HttpRequest& request, Language language);

}  // namespace standin
