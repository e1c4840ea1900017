#pragma once

#include "screens/ranking/RankingBaseController.h"

namespace velmor {

/// The frame of a monthly time attack. It loads nothing, and no screen leads to it.
class RankingMonthlyTAController : public RankingBaseController<RankingMonthlyTAController> {};

}  // namespace velmor
