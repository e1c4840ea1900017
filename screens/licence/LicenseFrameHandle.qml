import QtQuick
import Velmor

// A handle at one corner of `target`. However small, large or far out that is, the handle stays within reach.
DragArea {
    id: handle

    required property Item target
    // -1 or 1 on each axis.
    required property point corner
    property string key
    property alias iconName: glyph.name

    readonly property real angle: target.rotation * Math.PI / 180
    readonly property real across: corner.x * Math.max(target.width / 2, 72)
    readonly property real down: corner.y * Math.max(target.height / 2, 44)
    readonly property real centreX: target.x + target.width / 2 + across * Math.cos(angle) - down * Math.sin(angle)
    readonly property real centreY: target.y + target.height / 2 + across * Math.sin(angle) + down * Math.cos(angle)

    x: Math.max(8, Math.min(space.width - 8, centreX)) - width / 2
    y: Math.max(8, Math.min(space.height - 8, centreY)) - height / 2
    width: 108
    height: 108
    cursorShape: Qt.PointingHandCursor
    Accessible.name: Texts.get(key)

    Rectangle {
        anchors.centerIn: parent
        width: 60
        height: 60
        radius: 30
        color: handle.pressed ? Theme.primaryPressed : Theme.primary
        border.color: Theme.background
        border.width: 3

        Icon {
            id: glyph
            anchors.centerIn: parent
            size: 36
            color: Theme.background
        }
    }
}
