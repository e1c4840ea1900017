/*
 * Lists the courses of the time attack with their icons and marks the stored one, or shows the
 * no-data text when there are none. The base passes a pick to `Store`.
 */
#include "screens/ranking/filters/RankingFilterCourseController.h"

#include "model/master/MCourseTimeAttack.h"

namespace velmor {

void RankingFilterCourseController::Start() {
    VelmorSceneControllerBase::Start();
    const auto& timeAttacks = MCourseTimeAttack::GetAll();
    for (const auto& course : timeAttacks) {
        AddChoice(course.courseName, course.courseId, RankingKeys::courseId.Get(),
                  MCourseTimeAttack::GetCourseIconResourceFilePath(course.courseId));
    }
    noDataText.SetActive(timeAttacks.empty());
}

}  // namespace velmor
