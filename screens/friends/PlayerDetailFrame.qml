import QtQuick
import Velmor

// A player's card and the ways to their garage and their last store. Further buttons follow below.
PopupFrame {
    property alias cardOpensGarage: metter.tappable
    readonly property alias hasGarage: garageButton.enabled

    closable: true
    spacing: Theme.gap

    FriendItemView {
        id: metter

        Rectangle {
            id: meterColor
            anchors.fill: parent
            radius: Theme.cardRadius
            color: Theme.clear
            border.color: Theme.primary
            border.width: Theme.border
        }
    }
    MenuRow {
        id: garageButton
        key: "garage"
        iconName: "garage"
    }
    MenuRow {
        id: lastPlayedAtButton
        key: "friend_last_store"
        iconName: "pin"
    }
}
