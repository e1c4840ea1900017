import QtQuick
import Velmor

// A tally with the emblem of its tier. It opens the pop-up that draws the tally in full.
CardButton {
    id: control

    property alias value: valueLabel.text
    property alias source: emblem.source

    implicitHeight: 148
    arrow: enabled

    Picture {
        id: emblem
        x: 24
        y: 22
        width: 104
        height: 104
        color: control.enabled ? Theme.clear : Theme.disabled
    }
    Caption {
        x: 152
        y: 24
        text: control.text
    }
    Heading {
        id: valueLabel
        x: 152
        y: 60
        width: control.width - x - 60
        size: Theme.huge
        color: Theme.primary
    }
}
