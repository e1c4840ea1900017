import QtQuick
import Velmor

Rectangle {
    anchors.fill: parent
    visible: false
    color: Theme.black

    InputBlocker {}

    Picture {
        id: picture
        anchors.centerIn: parent
        width: parent.height
        height: parent.width
        rotation: -90
    }
    Tappable {
        id: closeButton
        anchors.fill: parent
        key: "close"
    }
}
