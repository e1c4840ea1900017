#pragma once

#include "model/master/MCarModel.h"
#include "model/records/TGhostCompetitionSchedule.h"
#include "model/records/TTamvaleSchedule.h"
#include "platform/engine/widgets/Text.h"

namespace velmor {

/// The header of a ranking: its filters, and the name and the state of its event. A layout has the texts it needs.
class RankingUpperFilterView : public Component {
public:
    /// The first and last rank of a zone.
    static QString RangeText(RankingType type, int zone);

    /// Empties every text, as each of the others does first.
    void InitializeText();
    void InitializeForTA(int courseId, const std::optional<MCarModel>& model, int zone, int prefectureId);
    void InitializeForCompetition(int eventId, int zone, GhostCompetitionProgressStatus status);
    void InitializeForVsOverseaAvatar(int eventId);
    void InitializeForTamvale(int eventId, TamvaleRound round, TamvaleProgressStatus status);

private:
    void CaluculatedDate(const QString& date);

    Text courseName{this, "courseButton.value", Presence::Optional};
    Text makerName{this, "modelButton.caption", Presence::Optional};
    Text modelName{this, "modelButton.value", Presence::Optional};
    Text prefectures{this, "prefectureButton.value", Presence::Optional};
    Text calculatedDate{this, "calculatedDate", Presence::Optional};
    Text eventName{this, "eventButton.value", Presence::Optional};
    Text rankCategory{this, "zoneButton.value", Presence::Optional};
    Text progressStatus{this, "progressStatus", Presence::Optional};
};

}  // namespace velmor
