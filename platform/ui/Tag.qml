import QtQuick
import Velmor

// A short word or count on a coloured pill.
Rectangle {
    property alias key: label.key
    property alias text: label.text
    property alias ink: label.color

    implicitWidth: Math.max(implicitHeight, label.implicitWidth + 24)
    implicitHeight: 38
    radius: height / 2
    color: enabled ? Theme.primary : Theme.raised

    Label {
        id: label
        anchors.centerIn: parent
        size: Theme.tiny
        bold: true
        color: enabled ? Theme.background : Theme.disabled
    }
}
