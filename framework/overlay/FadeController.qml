import QtQuick
import Velmor

Item {
    anchors.fill: parent

    Rectangle {
        id: fadeImage
        anchors.fill: parent
        visible: false
        color: Theme.black

        InputBlocker {}

        LoadingAnimation {
            id: loadingAnimation
            anchors.centerIn: parent
            visible: false
        }
    }
}
