import QtQuick
import Velmor

Page {
    titleKey: "friends"
    actions: IconButton {
        id: reloadButton
        key: "friend_reload"
        iconName: "refresh"
    }
    footer: Button {
        id: addButton
        key: "friend_add"
        iconName: "qr"
        primary: true
    }
    overlays: [
        // Made when the player first asks for one.
        Loader {
            id: selfDetailPopupLoader
            anchors.fill: parent
            active: false
            source: "SelfDetailPopup.qml"
        },
        Loader {
            id: friendDetailPopupLoader
            anchors.fill: parent
            active: false
            source: "FriendDetailPopup.qml"
        },
        Loader {
            id: deletePopupLoader
            anchors.fill: parent
            active: false
            source: "ConfermDeleteFriendPopup.qml"
        }
    ]

    ItemCount {
        id: friendCount
        key: "friends"

        Caption {
            key: "friend_visibility"
        }
        Button {
            id: playVisibilityButton
            key: "change"
            compact: true
        }
    }
    ScrollList {
        id: rows
        anchors.fill: parent
        anchors.topMargin: friendCount.height + 4
        topPadding: 4
    }
    EmptyState {
        id: noDataText
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 100
        key: "friend_none"
        iconName: "friends"
    }
}
