import QtQuick
import Velmor

// A count before and after, side by side.
Rectangle {
    property alias beforeKey: before.key
    property alias afterKey: after.key

    implicitHeight: 156
    radius: Theme.radius
    color: Theme.surface

    Rows {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        columns: 2

        ScratchFigure {
            id: before
            color: Theme.text
        }
        ScratchFigure {
            id: after
        }
    }
    Icon {
        anchors.centerIn: parent
        name: "chevron"
        color: Theme.muted
    }
}
