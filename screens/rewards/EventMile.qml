import QtQuick
import Velmor

Page {
    titleKey: "mile_event"
    closes: true
    actions: IconButton {
        id: rewardButton
        key: "mile_rewards"
        iconName: "help"
    }
    overlays: RewardDescriptionPopup {
        id: descriptionPopup
    }

    ScrollList {
        anchors.fill: parent

        Picture {
            id: bannerImage
            height: width * 240 / 712
            visible: false
            radius: Theme.cardRadius
        }
        EventMileView {
            id: mileView
        }
    }
}
