import QtQuick
import Velmor

// A round icon that lights up, and gains a tick, once what it stands for is linked.
Rectangle {
    id: badge

    property alias iconName: glyph.name
    property bool linked

    implicitWidth: 128
    implicitHeight: implicitWidth
    radius: width / 2
    color: Theme.raised
    border.color: linked ? Theme.primary : Theme.disabled
    border.width: 4

    Icon {
        id: glyph
        anchors.centerIn: parent
        size: badge.width / 2
        color: badge.linked ? Theme.primary : Theme.muted
    }
    Rectangle {
        x: badge.width * 0.85 - width / 2
        y: x
        width: 40
        height: 40
        radius: 20
        visible: badge.linked
        color: Theme.success

        Icon {
            anchors.centerIn: parent
            name: "check"
            size: 26
            color: Theme.background
        }
    }
}
