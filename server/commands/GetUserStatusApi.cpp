#include "server/commands/GetUserStatusApi.h"

#include "model/UserBasic.h"
#include "server/PushSetting.h"

namespace velmor {
namespace {

void Store(const TUserStatus& status) {
    TUserStatus::ReplaceAll(status);
    UserBasic::SetUserName(status.name);
    UserBasic::SetIsHlIdRegistered(status.is_hlid_related);
    UserBasic::SetRegisteredZeltagAccessCode(status.related_zeltag_access_code);
    UserBasic::SetUserIconId(status.icon_id);
    UserBasic::SetBirthDay(status.birthday);
    UserBasic::SetPlayVisibility(status.last_played_store_open_range);
    PushSetting{status.push_ghost_competition_enabled, status.push_vs_oversea_avatar_enabled,
                status.push_tamvale_enabled, status.push_campaign_enabled, status.push_event_enabled}
        .Store();
}

}  // namespace

GetUserStatusApi::GetUserStatusApi() : AuthenticateApiBase("GetUserStatus") {
    OnData(Store);
}

}  // namespace velmor
