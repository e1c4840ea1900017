#pragma once

#include "screens/ranking/RankingKeys.h"
#include "screens/ranking/filters/RankingFilterBaseController.h"

namespace velmor {

/// Picks the course of the time attack.
class RankingFilterCourseController : public RankingFilterBaseController<RankingFilterCourseController> {
    void Start() override;
    void Store(int filterId) override { RankingKeys::courseId.Set(filterId); }
};

}  // namespace velmor
