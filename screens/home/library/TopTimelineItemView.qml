import QtQuick
import Velmor

// Who did what and when, in two lines beside a small picture, with a mark at the start for whose entry it is.
Item {
    id: row

    implicitHeight: 2 * 36 + 6 + 2 * 16

    Rectangle {
        id: targetFriend
        x: 0
        y: 16
        width: 6
        height: row.height - 32
        radius: 3
        color: Theme.alert
    }
    Rectangle {
        id: targetMe
        anchors.fill: targetFriend
        radius: 3
        color: Theme.primary
    }
    Photo {
        id: image
        x: 20
        anchors.verticalCenter: parent.verticalCenter
        width: 104
        height: 58
        radius: 10
        placeholder: "garage"
    }
    Label {
        id: userName
        x: image.x + image.width + 16
        y: 16
        width: Math.min(implicitWidth, timeText.x - x - 12)
        height: 36
        size: Theme.small
        bold: true
    }
    Caption {
        id: timeText
        anchors.right: parent.right
        y: 16
        height: 36
        size: Theme.tiny
    }
    Label {
        id: contentText
        x: userName.x
        y: 16 + 36 + 6
        width: row.width - x
        height: 36
        size: Theme.small
    }
}
