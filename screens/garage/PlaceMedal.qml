import QtQuick
import Velmor

// A finishing place on a disc: gold, silver and bronze for the first three, and nothing for 0.
Rectangle {
    id: medal

    property int place

    width: 56
    height: width
    visible: place > 0
    radius: width / 2
    color: [Theme.primary, Theme.silver, Theme.bronze][place - 1] ?? Theme.muted

    Label {
        anchors.centerIn: parent
        text: medal.place
        size: medal.width * 0.55
        bold: true
        color: Theme.background
    }
}
