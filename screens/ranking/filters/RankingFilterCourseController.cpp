#include "screens/ranking/filters/RankingFilterCourseController.h"

#include "model/master/MCourseTimeAttack.h"

namespace velmor {

void RankingFilterCourseController::Start() {
    VelmorSceneControllerBase::Start();
    for (const auto& course : MCourseTimeAttack::GetAll()) {
        AddChoice(course.courseName, course.courseId, RankingKeys::courseId.Get(),
                  MCourseTimeAttack::GetCourseIconResourceFilePath(course.courseId));
    }
    noDataText.SetActive(itemContainer.Empty());
}

}  // namespace velmor
