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
        // Rounded only while shown: the software renderer draws the corners of a hidden rectangle as well.
        radius: visible ? photo.radius : 0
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
