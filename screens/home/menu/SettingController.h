#pragma once

#include "model/types/PlayVisibilityType.h"
#include "platform/engine/widgets/Slider.h"
#include "platform/engine/widgets/Toggle.h"
#include "screens/shell/VelmorSceneController.h"

namespace velmor {

/// Sound, timeline, push and privacy settings. Sound changes are heard at once but stored only by saving, so however
/// the screen is left, the stored volumes are heard again.
class SettingController : public VelmorSceneController<SettingController> {
    struct Sound {
        float bgmVolume;
        bool bgmOn;
        float seVolume;
        bool seOn;

        void Store() const;
    };

    void OnEnable() override;
    void OnDisable() override;
    /// Cancels. That also takes back the sound of a save that the server refused.
    void BackButtonHandler() override;

    void ApplyVolumes();
    void SoundInitialButtonHandler();
    void SelectSharedSettingButtonHander();
    void ShowPlayVisibility();
    Routine Save();

    Slider bgmVolumeSlider{this, "bgmVolumeSlider", &SettingController::ApplyVolumes};
    Toggle bgmOnOffToggle{this, "bgmOnOffToggle", &SettingController::ApplyVolumes};
    Slider seVolumeSlider{this, "seVolumeSlider", &SettingController::ApplyVolumes};
    Toggle seOnOffToggle{this, "seOnOffToggle", &SettingController::ApplyVolumes};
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
    Button changeBgmButton{this, "changeBgmButton", &VelmorSceneLoader::LoadSelectBgmScene};
    Button sharedSettingButton{this, "sharedSettingButton", &SettingController::SelectSharedSettingButtonHander};
    Button cancelButton{this, "cancelButton", &SettingController::BackButtonHandler};
    Button saveButton{this, "saveButton", &SettingController::Save};

    Sound beforeValue{};
};

}  // namespace velmor
