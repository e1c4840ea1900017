import QtQuick
import Velmor

// A button that shows an icon. Its `key` is only its accessible name.
Tappable {
    id: control

    property alias iconName: glyph.name
    property color ink: Theme.text
    property bool framed

    background: Rectangle {
        radius: Theme.radius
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
