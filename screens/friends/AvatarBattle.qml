import QtQuick
import Velmor

Page {
    titleKey: "menu_avatar_battle"
    footer: Button {
        id: addButton
        key: "partner_add"
        iconName: "plus"
        primary: true
    }
    overlays: [
        AvatarBattleConfirmReleasePopup {
            id: releasePopup
        },
        FullScreenImageView {
            id: fullScreenImage
        }
    ]

    ItemCount {
        id: carOfNumber
        key: "partner_count"
    }
    ScrollList {
        id: rows
        anchors.fill: parent
        anchors.topMargin: carOfNumber.height
        topPadding: 0
    }
    EmptyState {
        id: noDataText
        anchors.centerIn: parent
        key: "partner_none"
        iconName: "garage"
    }
}
