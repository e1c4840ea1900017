import QtQuick
import Velmor

CardButton {
    id: rowButton
    implicitHeight: 204
    text: friendOrMyName.text
    marked: myObject.visible

    PlayerIcon {
        id: iconImage
        x: 20
        y: 22
    }
    Heading {
        id: friendOrMyName
        x: 144
        y: 18
        width: Math.min(implicitWidth, 240)
    }
    Tag {
        id: myObject
        anchors.left: friendOrMyName.right
        anchors.leftMargin: 12
        anchors.verticalCenter: friendOrMyName.verticalCenter
        key: "friend_me"
    }
    CarRankView {
        id: rankView
        x: parent.width - width - 60
        y: 22
    }
    Caption {
        id: carTitle
        x: 144
        y: 68
        width: logoImage.x - x - 8
        color: Theme.info
    }
    Caption {
        id: prefecture
        x: 144
        y: 102
        width: carTitle.width
    }
    Picture {
        id: logoImage
        x: parent.width - width - 60
        y: 80
        width: 170
        height: 51
    }
    Icon {
        x: 24
        anchors.verticalCenter: lastPlayedAt.verticalCenter
        name: "clock"
        size: 28
        color: Theme.muted
    }
    Label {
        id: lastPlayedAt
        x: 60
        y: 152
        size: Theme.tiny
    }
    Icon {
        x: 286
        anchors.verticalCenter: lastPlayedAt.verticalCenter
        visible: storeName.text !== ""
        name: "pin"
        size: 28
        color: Theme.muted
    }
    Label {
        id: storeName
        x: 320
        y: lastPlayedAt.y
        width: parent.width - x - 20
        size: Theme.tiny
    }
}
