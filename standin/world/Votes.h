#pragma once

#include "standin/world/Call.h"

namespace standin {

/// The vote as the news announce it.
Json DescribeVoteBanner(const Call& call);

}  // namespace standin
