/*
 * Offers the valid ghost competitions or overseas avatar battles, depending on the event type in
 * `RankingKeys`, as choices carrying the schedule's id. The stored event id goes along with each
 * as the present choice, and `Store` writes a picked id back to it.
 */
#include "screens/ranking/filters/RankingFilterEventController.h"

#include "model/records/TGhostCompetitionSchedule.h"
#include "model/records/TVsOverseaAvatarSchedule.h"

namespace velmor {

void RankingFilterEventController::Start() {
    VelmorSceneControllerBase::Start();
    const auto list = [this](const auto& schedules) {
        for (const auto& schedule : schedules) AddChoice(schedule.name, ApiId(schedule.id), RankingKeys::eventId.Get());
        noDataText.SetActive(schedules.empty());
    };
    // An event type other than these two adds no choice and leaves `noDataText` as it was.
    switch (RankingKeys::eventType.Get()) {
        case RankingEventType::GhostCompetition: {
            const auto& ghostCompetitionschedules = TGhostCompetitionSchedule::GetValidSheduleSortByNewest();
            return list(ghostCompetitionschedules);
        }
        case RankingEventType::VsOverseaAvatar: {
            const auto& overseaAvatarschedules = TVsOverseaAvatarSchedule::GetValidSheduleSortByNewest();
            return list(overseaAvatarschedules);
        }
    }
}

}  // namespace velmor
