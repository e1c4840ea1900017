import QtQuick
import Velmor

// A value from 0 to 1 that the player drags. Its `key` is its accessible name.
SliderBase {
    id: control

    property string key

    implicitWidth: 300
    implicitHeight: Theme.touch
    opacity: enabled ? 1 : 0.4
    handle: knob
    Accessible.name: Texts.get(key)

    Gauge {
        y: (control.height - height) / 2
        width: control.width
        height: 12
        value: control.value
        fill: Theme.primary
    }

    Rectangle {
        id: knob
        x: control.value * (control.width - width)
        y: (control.height - height) / 2
        width: 48
        height: 48
        radius: 24
        color: control.pressed ? Theme.primary : Theme.text
    }
}
