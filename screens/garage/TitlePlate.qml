import QtQuick
import Velmor

// A car's title, framed like an award.
Rectangle {
    property alias text: label.text

    implicitHeight: label.height + 56
    radius: Theme.cardRadius
    color: Theme.surface
    border.color: Theme.primary
    border.width: Theme.border

    Icon {
        x: Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        name: "star_filled"
        color: Theme.primary
    }
    Heading {
        id: label
        anchors.centerIn: parent
        width: parent.width - 160
        wrapMode: Text.Wrap
        maximumLineCount: 2
        horizontalAlignment: Text.AlignHCenter
    }
    Icon {
        x: parent.width - width - Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        name: "star_filled"
        color: Theme.primary
    }
}
