import QtQuick
import Velmor

// A card that can be tapped, with an arrow that says so. Give it a `contentItem`.
Tappable {
    id: control

    property bool arrow: true
    property bool marked
    property color fill: Theme.surface

    padding: 20
    rightPadding: arrow ? 60 : padding

    background: Rectangle {
        // Rounded only while shown: the software renderer draws the corners of a hidden rectangle as well.
        radius: visible ? Theme.cardRadius : 0
        color: control.down ? Theme.line : control.fill
        border.color: control.marked ? Theme.primary : Theme.line
        border.width: Theme.border

        Icon {
            x: parent.width - 50
            anchors.verticalCenter: parent.verticalCenter
            visible: control.arrow
            name: "chevron"
            size: 36
            color: control.enabled ? Theme.muted : Theme.line
        }
    }
}
