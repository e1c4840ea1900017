import QtQuick
import Velmor

// A filter's name above its present choice.
CardButton {
    id: control

    fill: Theme.raised
    verticalPadding: 12
    rightPadding: 52
    Accessible.name: caption.text + " " + value.text

    contentItem: Column {
        Caption {
            id: caption
            width: parent.width
            height: 32
            text: control.text
            size: Theme.tiny
        }
        Label {
            id: value
            width: parent.width
            height: 40
            bold: true
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.tiny
        }
    }
}
