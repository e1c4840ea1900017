/*
 * Copies the five switches into the player's state, then runs the one app-wide callback that
 * `OnStored` has registered.
 */
#include "server/PushSetting.h"

#include "model/UserBasic.h"
#include "platform/core/AppWide.h"

namespace velmor {
namespace {

struct Subscriber {
    Callback<> subscribe;
};

}  // namespace

void PushSetting::Store() const {
    UserBasic::SetPushGhostCompetitionEnable(ghostCompetitionEnable);
    UserBasic::SetPushVsOverseaAvatarEnable(vsOverseaAvatarEnable);
    UserBasic::SetPushTamvaleEnable(tamvaleEnable);
    UserBasic::SetPushCampaignEnable(campaignEnable);
    UserBasic::SetPushEventEnable(eventEnable);
    // Runs last, because the callback gets no arguments and must find the new switches in the
    // player's state.
    AppWide<Subscriber>().subscribe();
}

void PushSetting::OnStored(Callback<> subscribe) {
    AppWide<Subscriber>().subscribe = std::move(subscribe);
}

}  // namespace velmor
