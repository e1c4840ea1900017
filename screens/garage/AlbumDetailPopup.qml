import QtQuick
import Velmor

PopupFrame {
    closable: true

    Photo {
        id: image
        height: width * 768 / 1360
        placeholder: "garage"

        IconButton {
            id: fullScreenButton
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            topInset: 10
            leftInset: 10
            rightInset: 10
            bottomInset: 10
            framed: true
            key: "album_full_screen"
            iconName: "expand"
        }
    }
    Item {
        height: 76

        Label {
            id: modelName
            width: parent.width - logoImage.width - Theme.gap
            bold: true
        }
        Caption {
            id: playTime
            anchors.bottom: parent.bottom
        }
        Picture {
            id: logoImage
            anchors.right: parent.right
            width: 220
            height: parent.height
        }
    }
    Rows {
        id: tournament
        visible: false
        columns: 3
        topPadding: 12
        spacing: 12

        TournamentResult {
            id: distance
            key: "album_distance"
        }
        TournamentResult {
            id: challenge
            key: "album_challenges"
        }
        TournamentResult {
            id: updates
            key: "album_updates"
        }
    }
    Button {
        id: setGarageButton
        key: "garage_set_image"
        iconName: "garage"
        primary: true
    }

    buttons: [
        Button {
            id: saveButton
            key: "save"
            iconName: "download"
        },
        Button {
            id: shareButton
            key: "share"
            iconName: "share"
        }
    ]
}
