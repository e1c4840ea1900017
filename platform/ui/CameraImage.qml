import QtQuick
import Velmor.Native

// The live picture of a camera screen. The code turns the item upright and scales the picture to fill it again.
Item {
    id: root

    property real scaleX: 1
    property real scaleY: 1

    Picture {
        id: picture

        anchors.centerIn: parent
        width: root.width * root.scaleX
        height: root.height * root.scaleY
        fillMode: Picture.Crop
    }
}
