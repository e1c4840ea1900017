import QtQuick
import Velmor

Rectangle {
    height: width
    radius: Theme.radius
    color: Theme.background

    Caption {
        id: number
        anchors.centerIn: parent
        visible: image.empty
    }
    Picture {
        id: image
        anchors.fill: parent
        anchors.margins: 8
    }
}
