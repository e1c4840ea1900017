import QtQuick
import Velmor

Item {
    id: layerView

    property alias fillMode: materialImage.fillMode

    width: 256
    height: 256
    visible: false

    Picture {
        id: materialImage
        anchors.fill: parent
        // In whole steps, so that resizing does not draw the picture anew for every move of the pointer.
        detail: Math.ceil(layerView.scale)
    }
    Rectangle {
        anchors.fill: parent
        visible: titleText.text !== ""
        radius: height / 2
        antialiasing: true
        color: Theme.scrim
        border.color: Theme.primary
        border.width: Theme.border
    }
    Label {
        id: titleText
        height: 60
        leftPadding: 28
        rightPadding: 28
        size: Theme.large
        bold: true
        elide: Text.ElideNone
    }
}
