/*
 * Fills one course row from a time attack record, where a `played_at` of 0 stands for a course
 * without a record.
 */
#include "screens/garage/CarDetailTimeAttackItemView.h"

#include "model/master/MCarModel.h"
#include "model/master/MCourseTimeAttack.h"

namespace velmor {

void CarDetailTimeAttackItemView::Initialize(const CarDetailTimeAttackData& record) {
    courseImage.SetSprite(Sprite::TryLoad(MCourseTimeAttack::GetCourseIconResourceFilePath(record.couse_id)));
    courseName.SetText(
        FieldOr(MCourseTimeAttack::FindByCourseId(record.couse_id), &MCourseTimeAttack::courseName, "-"));
    rowButton.SetInteractable(record.played_at != 0);
    // Such a row keeps its course picture and name but cannot be pressed. The best time is left
    // untouched, which relies on the row being freshly made.
    if (record.played_at == 0) return power.SetText("-");

    power.SetText(MCarModel::GetPowerAndCornering(record.visual_model_id, record.default_color, record.tune_power,
                                                  record.tune_handling));
    bestTime.SetText(record.GetBestTime());
}

}  // namespace velmor
