/*
 * Fills the header of a ranking, with one function for each kind. Each empties all the texts and
 * then sets its own, so nothing of an earlier filter stays behind. Names are looked up by id in
 * the master and schedule records, the zone is shown as its range of ranks, and the state goes
 * through the `StatusText` overload for its enum.
 */
#include "screens/ranking/RankingUpperFilterView.h"

#include "framework/text/Localize.h"
#include "model/VelmorUtil.h"
#include "model/master/MCourseTimeAttack.h"
#include "model/master/MPrefectures.h"
#include "model/records/TVsOverseaAvatarSchedule.h"
#include "screens/ranking/RankingKeys.h"

namespace velmor {

namespace {

QString StatusText(GhostCompetitionProgressStatus status) {
    using enum GhostCompetitionProgressStatus;
    switch (status) {
        case Announcement: return Localize("ranking_progress_status_announcement");
        case Primary: return Localize("ranking_progress_status_primary");
        case Main: return Localize("ranking_progress_status_main");
        case MainResultReleased: return Localize("ranking_progress_status_main_result_released");
        // A status without a case of its own reads as the result.
        default: return Localize("ranking_progress_status_result");
    }
}

QString StatusText(VsOverseaAvatarProgressStatus status) {
    // The numeric value of the status picks the key, so reordering either the enum or this list
    // changes the texts.
    return RecordFormat::LocalizeNth(static_cast<int>(status),
                                     {"ranking_progress_status_in_action", "ranking_progress_status_final_result"});
}

/// A tournament's state describes the round under way; earlier rounds are settled, and later ones have none.
QString StatusText(TamvaleProgressStatus status, TamvaleRound round) {
    QString text = TTamvaleSchedule::StatusString(status);
    // An announcement is shown whatever the round, so it returns before the rounds are compared.
    if (text.isEmpty() || status == TamvaleProgressStatus::Announcement) return text;

    // A temporary schedule with only its status set is enough to learn the round reached. If that
    // is `RegionFinal`, an earlier round reads as confirmed, `RegionFinal` itself gets the status
    // text, and a later one gets an empty text. This needs the enum's values to rise in the order
    // of play.
    const TamvaleRound reached = TTamvaleSchedule{.status = status}.LatestRound();
    if (round < reached) return Localize("ranking_progress_status_result_confirmed");
    return round == reached ? text : QString();
}

}  // namespace

// Uses the same `RankingScope` as the time attack request, so the range shown matches the ranks
// asked for as long as both get the same type and zone.
QString RankingUpperFilterView::RangeText(RankingType type, int zone) {
    const auto window = VelmorUtil::RankingScope(type, zone);
    return LocalizeFormat("ranking_range", window.startRank, window.endRank);
}

void RankingUpperFilterView::InitializeText() {
    // A new text member has to join this list, or its old content would remain after the header is
    // filled again.
    for (const Text* text : {&courseName, &makerName, &modelName, &prefectures, &calculatedDate, &eventName,
                             &rankCategory, &progressStatus})
        text->SetText({});
}

void RankingUpperFilterView::InitializeForTA(int courseId, const std::optional<MCarModel>& model, int zone,
                                             int prefectureId) {
    InitializeText();
    // A course without a name shows the prompt to choose one, and a missing model shows the
    // prompts for both the maker and the model.
    const QString course = MCourseTimeAttack::GetCourseName(courseId);
    courseName.SetText(course.isEmpty() ? Localize("ranking_filter_select_course") : course);
    // Both names are looked up by the visual model id, not by the `model_id` that the request
    // sends.
    makerName.SetText(model ? MCarModel::FindMakerNameForTimeAttackFilter(model->visual_model_id)
                            : Localize("ranking_filter_select_manufacturer"));
    modelName.SetText(model ? MCarModel::FindModelNameForTimeAttackFilter(model->visual_model_id)
                            : Localize("ranking_filter_select_model"));
    rankCategory.SetText(RangeText(RankingType::Timeattack, zone));
    prefectures.SetText(prefectureId == RankingKeys::none ? Localize("ranking_filter_select_prefectures")
                                                          : MPrefectures::PrefectureNameById(prefectureId));
}

void RankingUpperFilterView::InitializeForCompetition(int eventId, int zone, GhostCompetitionProgressStatus status) {
    InitializeText();
    eventName.SetText(FieldOr(TGhostCompetitionSchedule::FindById(eventId), &TGhostCompetitionSchedule::name));
    rankCategory.SetText(RangeText(RankingType::GhostCompetition, zone));
    progressStatus.SetText(StatusText(status));
}

void RankingUpperFilterView::InitializeForVsOverseaAvatar(int eventId) {
    InitializeText();
    const auto schedule = TVsOverseaAvatarSchedule::FindById(eventId);
    // The state comes from the record here, so an unknown event leaves the whole header empty.
    if (!schedule) return;

    eventName.SetText(schedule->name);
    CaluculatedDate(schedule->CalculatedAt());
    progressStatus.SetText(StatusText(schedule->status));
}

void RankingUpperFilterView::InitializeForTamvale(int eventId, TamvaleRound round, TamvaleProgressStatus status) {
    InitializeText();
    if (const auto schedule = TTamvaleSchedule::FindByScheduleId(eventId)) {
        eventName.SetText(schedule->EventName(round));
        CaluculatedDate(schedule->CalculatedAt());
    }
    // The caller passes the state in, so it is shown even if the schedule is not found.
    progressStatus.SetText(StatusText(status, round));
}

// A fixed text in the layout takes the place of the date; only when it is empty does the date
// appear.
void RankingUpperFilterView::CaluculatedDate(const QString& date) {
    const QString fixedText = Root().Get("calculatedDateFixedText").toString();
    calculatedDate.SetText(fixedText.isEmpty() ? date : fixedText);
}

}  // namespace velmor
