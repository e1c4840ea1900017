import QtQuick
import Velmor

Page {
    titleKey: "setting_title"
    closes: true
    footer: [
        Button {
            id: cancelButton
            key: "cancel"
        },
        Button {
            id: saveButton
            key: "save"
            primary: true
        }
    ]

    ScrollList {
        id: sections
        anchors.fill: parent
        topPadding: 8

        SectionTitle {
            key: "setting_sound"
        }
        Card {
            spacing: 0
            topPadding: 12

            Switch {
                id: bgmOnOffToggle
                key: "setting_bgm"
            }
            Slider {
                id: bgmVolumeSlider
                key: "setting_bgm"
            }
            Switch {
                id: seOnOffToggle
                key: "setting_se"
            }
            Slider {
                id: seVolumeSlider
                key: "setting_se"
            }
            Button {
                id: soundInitialButton
                key: "setting_sound_initial"
                compact: true
            }
        }
        MenuRow {
            id: changeBgmButton
            key: "setting_change_bgm"
            iconName: "music"
        }

        SectionTitle {
            key: "setting_privacy"
        }
        MenuRow {
            id: sharedSettingButton
            key: "shared_setting_title"
            iconName: "pin"
        }

        SectionTitle {
            key: "setting_timeline"
        }
        Card {
            spacing: 0
            topPadding: 12

            Switch {
                id: storyTimelineToggle
                key: "timeline_type_story"
            }
            Switch {
                id: insideStoreTimelineToggle
                key: "timeline_type_burst"
            }
            Switch {
                id: battleFieldMatchTimelineToggle
                key: "timeline_type_avatar"
            }
            Switch {
                id: timeAttackTimelineToggle
                key: "timeline_type_timeattack"
            }
            Switch {
                id: levelUpTimelineToggle
                key: "timeline_type_levelup"
            }
        }

        SectionTitle {
            key: "setting_push"
        }
        Card {
            spacing: 0
            topPadding: 12

            Switch {
                id: pushGhostCompetitionToggle
                key: "setting_push_ghost"
            }
            Switch {
                id: pushVsOverseaAvatarToggle
                key: "setting_push_oversea"
            }
            Switch {
                id: pushTamvaleToggle
                key: "setting_push_tamvale"
            }
            Switch {
                id: pushCampaignToggle
                key: "menu_campaign"
            }
            Switch {
                id: pushEventToggle
                key: "setting_push_event"
            }
        }
    }
}
