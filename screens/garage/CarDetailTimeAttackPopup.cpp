/*
 * Fills the pop-up for one course record: the course, the times, the rankings and the car's power
 * at that record. The section table is rebuilt for each record, pairing the section times of the
 * record's run with the best time for each section.
 */
#include "screens/garage/CarDetailTimeAttackPopup.h"

#include "framework/text/Localize.h"
#include "model/master/MCarModel.h"
#include "model/master/MCourseTimeAttack.h"

namespace velmor {

namespace {

// The two lists of section times may differ in length, so an index past the end of one gives an
// empty text instead of reading beyond it.
QString TimeOfSection(const OptionalList<CarDetailTimeAttackSectionData>& sections, int index) {
    return index < sections.Count() ? sections[index].GetTime() : QString();
}

}  // namespace

void CarDetailTimeAttackPopup::Initialize(const CarDetailTimeAttackData& record) {
    // A course that is not in the master data is headed "-".
    header.SetText(FieldOr(MCourseTimeAttack::FindByCourseId(record.couse_id), &MCourseTimeAttack::courseName, "-"));
    courseImage.SetSprite(Sprite::TryLoad(MCourseTimeAttack::GetCourseIconResourceFilePath(record.couse_id)));
    bestTime.SetText(record.GetBestTime());
    ShowSections(record);
    logicallyBestTime.SetText(record.GetLogicallyBestTime());
    ranking.SetText(QString::number(record.detail_rank));
    rankingByCarModel.SetText(QString::number(record.detail_rank_by_model));
    recordTime.SetText(record.GetRecordUpdateDate());
    power.SetText(MCarModel::GetPowerAndCornering(record.visual_model_id, record.default_color, record.tune_power,
                                                  record.tune_handling));
}

void CarDetailTimeAttackPopup::ShowSections(const CarDetailTimeAttackData& record) {
    constexpr int UsualSections = 4;
    // The longest list decides, with four rows at least: 3 and 6 times give six rows, and two
    // empty lists give four blank ones.
    const int count = std::max({UsualSections, record.detail_section_times.Count(), record.best_section_times.Count()});
    // The pop-up is reused from record to record, so the previous rows must be dropped.
    sections.Clear();
    for (int i = 0; i < count; ++i) {
        SectionTimeRow& row = sections.Add();
        row.name.SetText(LocalizeFormat("time_attack_section", i + 1));
        row.time.SetText(TimeOfSection(record.detail_section_times, i));
        row.bestTime.SetText(TimeOfSection(record.best_section_times, i));
    }
}

}  // namespace velmor
