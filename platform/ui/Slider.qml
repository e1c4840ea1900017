import QtQuick
import QtQuick.Templates as T
import Velmor

// A value from 0 to 1 that the player drags. Its `key` is its accessible name.
T.Slider {
    id: control

    property string key

    implicitWidth: 300
    implicitHeight: Theme.touch
    opacity: enabled ? 1 : 0.4
    Accessible.name: Texts.get(key)

    background: Gauge {
        y: (control.height - height) / 2
        width: control.width
        height: 12
        value: control.position
        fill: Theme.primary
    }

    handle: Rectangle {
        x: control.visualPosition * (control.width - width)
        y: (control.height - height) / 2
        width: 48
        height: 48
        radius: 24
        color: control.pressed ? Theme.primary : Theme.text
    }
}
