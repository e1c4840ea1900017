import QtQuick
import Velmor

// A button that shows an icon. Its `key` is only its accessible name.
Tappable {
    id: control

    property alias iconName: glyph.name
    property color ink: Theme.text
    property bool framed

    background: Rectangle {
        // Rounded only while shown: the software renderer draws the corners of a hidden rectangle as well.
        radius: visible ? Theme.radius : 0
        color: control.down ? Theme.line : control.framed ? Theme.raised : Theme.clear
        border.color: Theme.line
        border.width: control.framed ? Theme.border : 0
    }

    Icon {
        id: glyph
        anchors.centerIn: parent
        color: control.enabled ? control.ink : Theme.disabled
    }
}
