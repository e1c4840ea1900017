import QtQuick
import Velmor

Rectangle {
    anchors.fill: parent
    visible: false
    color: Theme.black

    InputBlocker {}

    LoadingAnimation {
        id: loadingAnimation
        anchors.centerIn: parent
    }
}
