/*
 * Fills the screen's controls from UserBasic when it is enabled and writes them back when the user
 * saves. Sound takes two paths: the sliders and switches send what is heard straight to
 * AudioController, while the stored sound settings are written here only through
 * BeforeValue::Store, with the controls' values on saving and with the earlier ones on cancelling.
 * The timeline switches are stored in UserBasic as well, but the push switches go to the server in
 * one request.
 */
#include "screens/home/menu/SettingController.h"

#include "framework/audio/AudioController.h"
#include "framework/popup/TextPopup.h"
#include "model/UserBasic.h"
#include "model/records/TUserStatus.h"
#include "platform/core/Log.h"
#include "screens/home/menu/PopupSharedSetting.h"
#include "server/Api.h"
#include "server/commands/EditUserApi.h"

namespace velmor {

void SettingController::BeforeValue::Store() const {
    UserBasic::SetBgmVolume(bgmVolume);
    UserBasic::SetIsBgmOn(bgmOn);
    UserBasic::SetSeVolume(seVolume);
    UserBasic::SetIsSeOn(seOn);
}

void SettingController::OnEnable() {
    // The values are matched with the fields of BeforeValue by position. Swapping the two volumes
    // or the two switches would still compile, so the order here and in Save must follow the
    // struct.
    beforeValue = {UserBasic::BgmVolume(), UserBasic::IsBgmOn(), UserBasic::SeVolume(), UserBasic::IsSeOn()};
    bgmVolumeSlider.SetValue(beforeValue.bgmVolume);
    bgmOnOffToggle.SetIsOn(beforeValue.bgmOn);
    seVolumeSlider.SetValue(beforeValue.seVolume);
    seOnOffToggle.SetIsOn(beforeValue.seOn);
    changeBgmButton.Set("value", UserBasic::CurrentBgmName());

    storyTimelineToggle.SetIsOn(UserBasic::IsTimelineDisplayStory());
    insideStoreTimelineToggle.SetIsOn(UserBasic::IsTimelineDisplayInsideStore());
    battleFieldMatchTimelineToggle.SetIsOn(UserBasic::IsTimelineDisplayBattleFieldMatch());
    timeAttackTimelineToggle.SetIsOn(UserBasic::IsTimelineDisplayTimeAttack());
    levelUpTimelineToggle.SetIsOn(UserBasic::IsTimelineDisplayLevelUp());

    pushGhostCompetitionToggle.SetIsOn(UserBasic::PushGhostCompetitionEnable());
    pushVsOverseaAvatarToggle.SetIsOn(UserBasic::PushVsOverseaAvatarEnable());
    pushTamvaleToggle.SetIsOn(UserBasic::PushTamvaleEnable());
    pushCampaignToggle.SetIsOn(UserBasic::PushCampaignEnable());
    pushEventToggle.SetIsOn(UserBasic::PushEventEnable());
    ShowPlayVisibility();
}

void SettingController::OnDisable() {
    UserBasic::ApplyVolumes();
}

void SettingController::CancelButtonHandler() {
    // Stored before the scene changes, so that OnDisable applies the restored volumes and not the
    // ones tried out here.
    beforeValue.Store();
    VelmorSceneLoader::LoadHistoryBackScene();
}

void SettingController::UpdateBgmVolume() {
    // While the switch is off, moving the slider changes nothing that is heard. The new position
    // counts once the switch is turned on, because UpdateBgmOnOff reads the slider then.
    if (bgmOnOffToggle.IsOn()) UpdateBgmOnOff();
}

void SettingController::UpdateSeVolume() {
    if (seOnOffToggle.IsOn()) UpdateSeOnOff();
}

void SettingController::UpdateBgmOnOff() {
    // Off is sent as volume 0 and the slider keeps its place: at 0.4, switching off sends 0 and
    // switching on again sends 0.4.
    AudioController::Instance().SetBgmVolume(bgmOnOffToggle.IsOn() ? bgmVolumeSlider.Value() : 0);
}

void SettingController::UpdateSeOnOff() {
    AudioController::Instance().SetSeVolume(seOnOffToggle.IsOn() ? seVolumeSlider.Value() : 0);
}

void SettingController::SoundInitialButtonHandler() {
    bgmVolumeSlider.SetValue(VelmorConfig::BgmDefaultVolume);
    seVolumeSlider.SetValue(VelmorConfig::SeDefaultVolume);
    bgmOnOffToggle.SetIsOn(true);
    seOnOffToggle.SetIsOn(true);
    // Called directly, so that the defaults are heard whether or not setting a control runs its
    // handler.
    UpdateBgmOnOff();
    UpdateSeOnOff();
}

void SettingController::SelectSharedSettingButtonHander() {
    Log::Info("PlayVisibility: {0}", static_cast<int>(UserBasic::PlayVisibility()));
    auto& popup = PopupSharedSetting::Instance();
    // The callback takes no value and reads UserBasic again, so the new choice must be there by
    // the time the popup calls it.
    popup.Initialize(UserBasic::PlayVisibility(), {this, &SettingController::ShowPlayVisibility});
    popup.Show();
}

void SettingController::ShowPlayVisibility() {
    sharedSettingButton.Set("value", TUserStatus::PlayVisibilityString(UserBasic::PlayVisibility()));
}

Routine SettingController::Save() {
    // A temporary filled from the controls goes through the same Store as a cancel. This happens
    // before the server is asked, so beforeValue has to keep the old sound until the screen is
    // left.
    BeforeValue{bgmVolumeSlider.Value(), bgmOnOffToggle.IsOn(), seVolumeSlider.Value(), seOnOffToggle.IsOn()}.Store();
    UserBasic::SetIsTimelineDisplayStory(storyTimelineToggle.IsOn());
    UserBasic::SetIsTimelineDisplayInsideStore(insideStoreTimelineToggle.IsOn());
    UserBasic::SetIsTimelineDisplayBattleFieldMatch(battleFieldMatchTimelineToggle.IsOn());
    UserBasic::SetIsTimelineDisplayTimeAttack(timeAttackTimelineToggle.IsOn());
    UserBasic::SetIsTimelineDisplayLevelUp(levelUpTimelineToggle.IsOn());

    const PushSetting push{.ghostCompetitionEnable = pushGhostCompetitionToggle.IsOn(),
                           .vsOverseaAvatarEnable = pushVsOverseaAvatarToggle.IsOn(),
                           .tamvaleEnable = pushTamvaleToggle.IsOn(),
                           .campaignEnable = pushCampaignToggle.IsOn(),
                           .eventEnable = pushEventToggle.IsOn()};
    // After a refusal the screen stays open with the user's choices still in the controls, so
    // saving can be tried again.
    if (!ValidateApiResponse(co_await Api::CallWithLoading(EditUserApi{push}))) co_return;

    // Awaited, so that the scene changes only after the message is done with.
    co_await TextPopup::Alert(Localize("setting_save_message"), Localize("setting_save_title"));
    VelmorSceneLoader::LoadHistoryBackScene();
}

}  // namespace velmor
