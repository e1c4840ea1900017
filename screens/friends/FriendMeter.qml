pragma ComponentBehavior: Bound

import QtQuick
import Velmor

// A rev counter around a player's icon. `checkInTime` is 1 for racing, 3 for cruising and 2 for parked.
Rectangle {
    id: meter

    property color tint: Theme.muted
    property int checkInTime: 2
    property real speed: 1
    property real flutter
    readonly property real revs: checkInTime === 1 ? 17 + 4 * flutter : checkInTime === 3 ? 9 + 2 * flutter : 1

    width: 220
    height: width
    radius: width / 2
    color: Theme.background
    border.color: tint
    border.width: 3

    SequentialAnimation on flutter {
        running: meter.visible && meter.checkInTime !== 2 && meter.speed > 0
        loops: Animation.Infinite

        NumberAnimation {
            to: 1
            duration: 350 / Math.max(0.1, meter.speed)
            easing.type: Easing.OutQuad
        }
        NumberAnimation {
            to: 0
            duration: 650 / Math.max(0.1, meter.speed)
            easing.type: Easing.InOutQuad
        }
    }
    Repeater {
        model: 21

        Item {
            id: tick

            required property int index

            anchors.fill: parent
            rotation: -135 + 13.5 * index

            Rectangle {
                x: (tick.width - width) / 2
                y: 12
                width: 11
                height: 24
                radius: 3
                antialiasing: true
                color: tick.index >= meter.revs ? Theme.line : tick.index > 16 ? Theme.alert : meter.tint
            }
        }
    }
}
