import QtQuick
import Velmor

CardButton {
    id: rowButton
    implicitHeight: 220
    text: nameText.text
    arrow: false
    marked: isUseImage.visible

    PlayerIcon {
        id: iconImage
        anchors.horizontalCenter: parent.horizontalCenter
        y: 24
        width: 128
    }
    Label {
        id: nameText
        x: 12
        y: 166
        width: parent.width - 24
        size: Theme.tiny
        horizontalAlignment: Text.AlignHCenter
    }
    Tag {
        id: isUseImage
        x: 8
        y: 8
        key: "icon_in_use"
    }
}
