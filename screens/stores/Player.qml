import QtQuick
import QtQuick.Layouts
import Velmor

Page {
    titleKey: "store_recent_players"
    overlays: [
        AlbumDetailPopup {
            id: albumPopup
        },
        FullScreenImageView {
            id: fullScreenImage
        }
    ]

    Rows {
        id: toolbar
        x: Theme.margin + 4
        y: 20
        width: parent.width - 2 * x
        spacing: 4

        RowLayout {
            spacing: 20

            Picture {
                id: excitementImage
                Layout.preferredWidth: 72
                Layout.preferredHeight: 72
                visible: !empty
            }
            Heading {
                id: storeNameText
                Layout.fillWidth: true
                Layout.preferredHeight: 72
            }
        }
        Switch {
            id: friendToggle
            key: "store_friends_only"
        }
    }
    ScrollList {
        id: rows
        anchors.fill: parent
        anchors.topMargin: toolbar.y + toolbar.height
        topPadding: 4
        spacing: 12
    }
    EmptyState {
        id: noDataText
        anchors.centerIn: parent
        key: "store_no_player"
        iconName: "friends"
    }
}
