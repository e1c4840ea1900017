pragma ComponentBehavior: Bound
import QtQuick
import Velmor

// The logo's stripes lighting up in turn. It rests while it is out of sight.
Item {
    id: animation

    property real phase

    implicitWidth: 132
    implicitHeight: 56

    NumberAnimation on phase {
        running: animation.visible
        from: 0
        to: 4
        duration: 900
        loops: Animation.Infinite
    }

    Repeater {
        model: 4

        Icon {
            required property int index

            x: index * 28
            name: "stripe"
            size: 56
            color: Theme.primary
            opacity: 1 - (animation.phase - index + 4) % 4 / 4.5
        }
    }
}
