#pragma once

#include "model/types/PlayVisibilityType.h"
#include "platform/engine/widgets/Slider.h"
#include "platform/engine/widgets/Toggle.h"
#include "screens/shell/VelmorSceneController.h"

namespace velmor {

/// Sound, timeline, push and privacy settings. Sound changes are heard at once but stored only by saving, so however
/// the screen is left, the stored volumes are heard again.
class SettingController : public VelmorSceneController<SettingController> {
    /// The sound settings: those stored when the screen opened, which cancel stores again, or those to save.
    struct BeforeValue {
        float bgmVolume;
        bool bgmOn;
        float seVolume;
        bool seOn;

        void Store() const;
    };

    void OnEnable() override;
    void OnDisable() override;
    void BackButtonHandler() override { CancelButtonHandler(); }

    /// Only what is heard follows the controls until the settings are saved.
    void UpdateBgmVolume();
    void UpdateSeVolume();
    void UpdateBgmOnOff();
    void UpdateSeOnOff();
    void SoundInitialButtonHandler();
    static void ChangeBgmButtonHandler() { VelmorSceneLoader::LoadSelectBgmScene(); }
    /// Also takes back the sound of a save that the server refused.
    void CancelButtonHandler();
    void SelectSharedSettingButtonHander();
    void ShowPlayVisibility();
    Routine Save();

    Slider bgmVolumeSlider{this, "bgmVolumeSlider", &SettingController::UpdateBgmVolume};
    Toggle bgmOnOffToggle{this, "bgmOnOffToggle", &SettingController::UpdateBgmOnOff};
    Slider seVolumeSlider{this, "seVolumeSlider", &SettingController::UpdateSeVolume};
    Toggle seOnOffToggle{this, "seOnOffToggle", &SettingController::UpdateSeOnOff};
    Toggle storyTimelineToggle{this, "storyTimelineToggle"};
    Toggle insideStoreTimelineToggle{this, "insideStoreTimelineToggle"};
    Toggle battleFieldMatchTimelineToggle{this, "battleFieldMatchTimelineToggle"};
    Toggle timeAttackTimelineToggle{this, "timeAttackTimelineToggle"};
    Toggle levelUpTimelineToggle{this, "levelUpTimelineToggle"};
    Toggle pushGhostCompetitionToggle{this, "pushGhostCompetitionToggle"};
    Toggle pushVsOverseaAvatarToggle{this, "pushVsOverseaAvatarToggle"};
    Toggle pushTamvaleToggle{this, "pushTamvaleToggle"};
    Toggle pushCampaignToggle{this, "pushCampaignToggle"};
    Toggle pushEventToggle{this, "pushEventToggle"};
    Button soundInitialButton{this, "soundInitialButton", &SettingController::SoundInitialButtonHandler};
    Button changeBgmButton{this, "changeBgmButton", &SettingController::ChangeBgmButtonHandler};
    Button sharedSettingButton{this, "sharedSettingButton", &SettingController::SelectSharedSettingButtonHander};
    Button cancelButton{this, "cancelButton", &SettingController::CancelButtonHandler};
    Button saveButton{this, "saveButton", &SettingController::Save};

    BeforeValue beforeValue{};
};

}  // namespace velmor
