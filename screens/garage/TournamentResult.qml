import QtQuick
import Velmor

// One of a car's results in the store tournament, with its rank beneath.
Card {
    property alias key: caption.key
    property alias text: value.text

    padding: 14
    spacing: 2
    border.color: mvpImage.visible ? Theme.primary : Theme.line

    Caption {
        id: caption
        topPadding: 8
        size: Theme.tiny
        horizontalAlignment: Text.AlignHCenter

        Tag {
            id: mvpImage
            anchors.horizontalCenter: parent.horizontalCenter
            y: -32
            visible: false
            key: "album_mvp"
        }
    }
    Label {
        id: value
        bold: true
        horizontalAlignment: Text.AlignHCenter
        fontSizeMode: Text.HorizontalFit
    }
    Label {
        id: rank
        bold: true
        color: Theme.primary
        horizontalAlignment: Text.AlignHCenter
    }
    Caption {
        id: numberOfPeoples
        size: Theme.tiny
        horizontalAlignment: Text.AlignHCenter
    }
}
