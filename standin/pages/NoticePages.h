#pragma once

#include <optional>

#include "standin/pages/Page.h"

namespace standin {

/// The pages that answers point to: news, the vote, the campaign, the questionnaire and the like. None for any other
/// address.
std::optional<Page> NoticePage(const HttpRequest& request, Language language);

}  // namespace standin
