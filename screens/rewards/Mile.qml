import QtQuick
import Velmor

Page {
    titleKey: "miles"
    actions: IconButton {
        id: rewardButton
        key: "mile_rewards"
        iconName: "help"
    }
    footer: [
        Button {
            id: historyButton
            key: "mile_history"
            iconName: "clock"
        },
        Button {
            id: eventMileButton
            key: "mile_event"
            iconName: "star"
            primary: true
        }
    ]
    overlays: [
        RewardDescriptionPopup {
            id: descriptionPopup
        },
        RewardPopups {
            id: rewardPopups
        }
    ]

    ScrollList {
        anchors.fill: parent

        NormalMileView {
            id: mileView
        }
    }
}
