import QtQuick
import Velmor

// A picture with rounded corners that shows a placeholder while it has nothing to show.
Picture {
    id: photo

    property string placeholder: "photo"

    fillMode: Picture.Crop
    radius: Theme.radius

    Rectangle {
        anchors.fill: parent
        z: -1
        visible: photo.empty
        radius: photo.radius
        color: Theme.raised
        border.color: Theme.line

        Icon {
            anchors.centerIn: parent
            name: photo.placeholder
            size: Math.min(56, parent.height / 2)
            color: Theme.disabled
        }
    }
}
