import QtQuick
import QtQuick.Layouts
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
        SelfDetailPopup {
            id: selfDetailPopup
        },
        FriendDetailPopup {
            id: friendDetailPopup
        },
        ConfermDeleteFriendPopup {
            id: deletePopup
        }
    ]

    RowLayout {
        id: toolbar
        x: Theme.margin
        y: 8
        width: parent.width - 2 * Theme.margin
        spacing: 12

        Caption {
            leftPadding: 4
            key: "friends"
        }
        Label {
            id: friendCount
            Layout.fillWidth: true
            bold: true
        }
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
        anchors.topMargin: toolbar.height + 12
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
