import QtQuick
import Velmor

Page {
    titleKey: "car_detail"
    overlays: [
        CarDetailTimeAttackPopup {
            id: timeAttackPopup
        },
        CarDetailStampSheetPopup {
            id: stampSheetPopup
        },
        CarDetailCounterPopup {
            id: starPopup
            titleKey: "burst_stars"
            emblem: "Star"
        },
        CarDetailCounterPopup {
            id: trophyPopup
            titleKey: "avatar_trophies"
            emblem: "Trophy"
        }
    ]

    Item {
        id: detail
        anchors.fill: parent
        visible: false

        CarDetailUpperView {
            id: upperView
            width: parent.width
        }
        Tabs {
            id: tabs
            x: Theme.margin
            y: upperView.height
            width: parent.width - 2 * Theme.margin
            keys: ["car_detail_tab_time_attack", "car_detail_tab_avatar", "car_detail_tab_basic", "car_detail_tab_burst", "car_detail_tab_story"]
        }
        ScrollList {
            id: scrollRect
            anchors.fill: parent
            anchors.topMargin: tabs.y + tabs.height + 8
            topPadding: 8

            Rows {
                id: timeAttackView

                EmptyState {
                    id: noTimeAttackText
                    key: "time_attack_no_record"
                    iconName: "clock"
                }
            }
            CarDetailAvatarView {
                id: avatarView
            }
            CarDetailBasicView {
                id: basicView
            }
            CarDetailBurstView {
                id: burstView
            }
            CarDetailStoryView {
                id: storyView
            }
        }
    }
    EmptyState {
        id: noDataText
        anchors.centerIn: parent
        iconName: "garage"
    }
}
