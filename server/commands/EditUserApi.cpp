/*
 * Builds one and the same command in four forms, each sending only its own group of settings. The
 * visibility and push forms also register a success handler that copies the setting into the
 * player's local state, so that state changes only once the server has accepted it.
 */
#include "server/commands/EditUserApi.h"

#include "model/UserBasic.h"
#include "platform/core/Log.h"

namespace velmor {

EditUserApi::EditUserApi(const QString& name, const QString& birthDay, int iconId) : UpdateApiBase("EditUser") {
    OptionalParameter("name", name);
    OptionalParameter("birthday", birthDay);
    OptionalParameter("icon_id", iconId);
}

EditUserApi::EditUserApi(PlayVisibilityType setting) : UpdateApiBase("EditUser") {
    Parameter("last_played_store_open_range", setting);
    // Captured by value, because the constructor's argument is gone by the time the answer
    // arrives.
    OnSuccess([sharedSetting = setting](const EditUserData&) { UserBasic::SetPlayVisibility(sharedSetting); });
}

EditUserApi::EditUserApi(PushSetting setting) : UpdateApiBase("EditUser") {
    // All five switches are sent each time, so fill in every field even to change one: a field
    // left at its default goes out as false.
    Parameter("push_ghost_competition_enabled", setting.ghostCompetitionEnable);
    Parameter("push_vs_oversea_avatar_enabled", setting.vsOverseaAvatarEnable);
    Parameter("push_tamvale_enabled", setting.tamvaleEnable);
    Parameter("push_campaign_enabled", setting.campaignEnable);
    Parameter("push_event_enabled", setting.eventEnable);
    OnSuccess([pushSetting = setting](const EditUserData&) {
        Log::Info("change subscribe {0}, {1}, {2}, {3}, {4}", pushSetting.ghostCompetitionEnable,
                  pushSetting.vsOverseaAvatarEnable, pushSetting.tamvaleEnable, pushSetting.campaignEnable,
                  pushSetting.eventEnable);
        pushSetting.Store();
    });
}

EditUserApi::EditUserApi(QuestionnaireVisitedStatus status) : UpdateApiBase("EditUser") {
    Parameter("is_questionnaire_visited", status == QuestionnaireVisitedStatus::Visited);
}

}  // namespace velmor
