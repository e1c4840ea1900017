import QtQuick
import Velmor

// A short word or count on a coloured pill.
Rectangle {
    property alias key: label.key
    property alias text: label.text
    property alias ink: label.color

    implicitWidth: Math.max(implicitHeight, label.implicitWidth + 24)
    implicitHeight: 38
    // Rounded only while shown: the software renderer draws the corners of a hidden rectangle as well.
    radius: visible ? height / 2 : 0
    color: enabled ? Theme.primary : Theme.raised

    Label {
        id: label
        anchors.centerIn: parent
        size: Theme.tiny
        bold: true
        color: enabled ? Theme.background : Theme.disabled
    }
}
