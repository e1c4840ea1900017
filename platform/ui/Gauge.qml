import QtQuick
import Velmor

// A bar filled to `value`, which runs from 0 to `to`.
Rectangle {
    id: gauge

    property real value
    property real to: 1
    property color fill: Theme.info

    implicitHeight: 16
    radius: height / 2
    color: Theme.line

    Rectangle {
        width: Math.max(height, gauge.width * Math.min(1, gauge.value / gauge.to))
        height: gauge.height
        visible: gauge.value > 0
        radius: gauge.radius
        color: gauge.fill
    }
}
